// SPDX-License-Identifier: GPL-3.0-or-later
// What the session's record keeps of the limiting-reactant exercise: each problem an exercise
// of its own with every step, slip and hint under its skill, and once solved its three set-up
// lines, its table of moles and its answers.
#pragma once

class LimitingExercise;
class SessionRecord;

// From now on the record follows the exercise.
void FollowInRecord(LimitingExercise& exercise, SessionRecord& record);
