# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's pictures, by name: each is images/NAME.png with a copy drawn at twice the size,
# images/NAME@2x.png. The screen compiles them in, tools/drawimages draws them and the tests
# check them, all from this one list.
set(TIVELO_PICTURES rec833 green green_p yelow yellow_p red red_p white good bad)
list(JOIN TIVELO_PICTURES " " TIVELO_PICTURE_NAMES)
