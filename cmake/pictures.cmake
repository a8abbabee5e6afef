# SPDX-FileCopyrightText: 2026 The Tivelo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's pictures, by name: each is images/NAME.png, its copy at scale 1. The screen compiles
# them in and draws them at any other size from the same drawings (src/pictures/drawings.cpp) that
# tools/drawimages saves them from; the tests check them, all from this one list.
# The scene's own, and the number pad's, which shows beside it only on touch screens or on request.
set(TIVELO_SCENE_PICTURES rec833 green green_p yelow yellow_p red red_p white good bad)
set(TIVELO_PAD_PICTURES key key_p key_minus key_minus_p key_erase key_erase_p key_check key_check_p)
set(TIVELO_PICTURES ${TIVELO_SCENE_PICTURES} ${TIVELO_PAD_PICTURES})
list(JOIN TIVELO_PICTURES " " TIVELO_PICTURE_NAMES)
list(JOIN TIVELO_SCENE_PICTURES " " TIVELO_SCENE_PICTURE_NAMES)
list(JOIN TIVELO_PAD_PICTURES " " TIVELO_PAD_PICTURE_NAMES)
