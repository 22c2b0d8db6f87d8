// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/run.h"

int main(int argc, char** argv) { return ohmira::Run(argc, argv); }
