// SPDX-License-Identifier: GPL-3.0-or-later
// The three kinds of beep as the desktop plays them: the events of the freedesktop sound
// theme, through libcanberra, and the plain bell where no event can be played.
#pragma once

#include "platform/prompts.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct ca_context;

// The sound-theme event that stands for a kind of beep, and what it tells.
struct SoundEvent {
    std::string_view id;           // "dialog-error", "dialog-warning", "dialog-information"
    std::string_view description;  // for the sound server's list of what is playing
};
SoundEvent SoundEventOf(Sound sound);

// Somewhere to play a named event sound.
class SoundEvents {
public:
    virtual ~SoundEvents() = default;
    // Starts the event's sound; false when it cannot be played: no sound server or device,
    // no sound for the event in the theme, event sounds turned off.
    virtual bool Play(const SoundEvent& event) = 0;
};

// The file that plays an event of the freedesktop sound theme, the theme libcanberra plays where
// a program names none: its stereo sound for the event in the first of the data folders given
// that has one, failing that for the event's more general names ("dialog-error", then
// "dialog"), and then the same among the sounds of no theme. Empty where there is none, or where the
// theme turns the event off (a .disabled file).
std::string ThemeSoundFile(std::string_view id, const std::vector<std::string>& dataFolders);
// The data folders to look in: $XDG_DATA_HOME (~/.local/share), then $XDG_DATA_DIRS
// (/usr/local/share:/usr/share).
std::vector<std::string> DataFolders();

// The desktop's event sounds through libcanberra. The connection is opened with the first sound,
// not at start-up. A machine without a sound device is found out once: opening fails, or the
// first sound that fails makes ALSA complain. From then on no sound is tried and every beep is
// the bell. ALSA's complaints never reach the terminal: it would print a block of them at each
// sound that finds no device. The player finds each event's file itself (ThemeSoundFile) and
// hands libcanberra the file: given the event's name, libcanberra would look it up and write
// what it found to a cache in the student's home folder (~/.cache/event-sound-cache.tdb.*).
class CanberraSounds : public SoundEvents {
public:
    // applicationId names the program to the sound server, as its desktop file does.
    explicit CanberraSounds(std::string applicationId);
    ~CanberraSounds() override;
    CanberraSounds(const CanberraSounds&) = delete;
    CanberraSounds& operator=(const CanberraSounds&) = delete;

    bool Play(const SoundEvent& event) override;
    // True once it is known that no sound can be played in this run.
    bool Unavailable() const { return failed_; }

private:
    bool Open();

    std::string applicationId_;
    ca_context* context_ = nullptr;
    bool failed_ = false;
    bool alsaCaught_ = false;  // ALSA's complaints come to this player, not the terminal
};

// Plays the kind of beep as its event, or rings the bell when the event cannot be played.
void PlaySound(SoundEvents& events, Sound sound, const std::function<void()>& bell);
