# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package is made by scripts/package.sh (make package) from what `cmake --install`
# puts in place; it reads the version and this field from the cache.
set(TIVELO_MAINTAINER "The Tivelo developers <tivelo@example.org>" CACHE STRING "Maintainer field of the .deb")
