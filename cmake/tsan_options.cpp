// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into every program of a ThreadSanitizer build (TIVELO_SANITIZE=thread): its reports go
// to files in the build folder, for tests/tsan_reports.py, also from the programs that the tests
// start with a cleared environment. TSAN_OPTIONS still overrides it.
extern "C" const char *__tsan_default_options()
{
    return "exitcode=0:second_deadlock_stack=1:log_path=" TIVELO_TSAN_LOG;
}
