// SPDX-License-Identifier: GPL-3.0-or-later
// The three kinds of beep as the desktop plays them: the events of the freedesktop sound
// theme, through libcanberra, and the plain bell where no event can be played.
#pragma once

#include "prompts.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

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

// The desktop's event sounds through libcanberra. The library is loaded and the connection
// opened with the first sound, not at start-up: the library and the six it brings would be a
// good part of the start-up's work, for sounds that may never be asked for. Once loading or
// opening has failed, no further attempt is made.
class CanberraSounds : public SoundEvents {
public:
    // The name QLibrary finds libcanberra by, at its soname's version 0.
    static constexpr std::string_view LibraryName = "canberra";

    // applicationId names the program to the sound server, as its desktop file does.
    explicit CanberraSounds(std::string applicationId, std::string_view library = LibraryName);
    ~CanberraSounds() override;
    CanberraSounds(const CanberraSounds&) = delete;
    CanberraSounds& operator=(const CanberraSounds&) = delete;

    bool Play(const SoundEvent& event) override;

private:
    struct Library;
    bool Open();

    std::string applicationId_;
    std::string libraryName_;
    std::unique_ptr<Library> library_;
    ca_context* context_ = nullptr;
    bool failed_ = false;
};

// Plays the kind of beep as its event, or rings the bell when the event cannot be played.
void PlaySound(SoundEvents& events, Sound sound, const std::function<void()>& bell);
