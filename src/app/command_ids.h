// SPDX-License-Identifier: GPL-3.0-or-later
// The command numbers that menus, keys and control-bar buttons send.
#pragma once

inline constexpr int CM_BALANCING = 101;
inline constexpr int CM_PROBLEMS = 102;
inline constexpr int CM_LIMITING = 103;
inline constexpr int CM_NEWMASS = 201;
inline constexpr int CM_NEWMOLES = 202;
inline constexpr int CM_NEWVOLUME = 203;
inline constexpr int CM_AUTO = 301;
inline constexpr int CM_MANUAL = 302;
// The Reactions menu: the built-in reactions, a level of the bank, a teacher's file.
inline constexpr int CM_REACTIONS_BUILTIN = 321;
inline constexpr int CM_REACTIONS_LEVEL1 = 322;
inline constexpr int CM_REACTIONS_LEVEL2 = 323;
inline constexpr int CM_REACTIONS_LEVEL3 = 324;
inline constexpr int CM_REACTIONS_FILE = 325;
inline constexpr int CM_NEXTREACTION = 350;
inline constexpr int CM_QUITREACTIONS = 351;
inline constexpr int CM_RANDOMVALUE = 352;
inline constexpr int CM_HINT = 353;
inline constexpr int CM_SHOWME = 354;
inline constexpr int CM_WORK = 360;
inline constexpr int CM_HELPINDEX = 901;
inline constexpr int CM_USINGHELP = 902;
inline constexpr int CM_EXITPROGRAM = 24340;
