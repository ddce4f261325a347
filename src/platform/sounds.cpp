// SPDX-License-Identifier: GPL-3.0-or-later
#include "sounds.h"

#include <canberra.h>

#include <string>
#include <utility>

SoundEvent SoundEventOf(Sound sound)
{
    switch (sound) {
    case Sound::Hand: return {"dialog-error", "Key refused"};
    case Sound::Exclamation: return {"dialog-warning", "Calculator warning"};
    case Sound::Asterisk: return {"dialog-information", "Right conversion factor"};
    }
    return {"dialog-warning", "Warning"};
}

CanberraSounds::CanberraSounds(std::string applicationId) : applicationId_(std::move(applicationId)) {}

CanberraSounds::~CanberraSounds()
{
    if (context_)
        ca_context_destroy(context_);
}

bool CanberraSounds::Play(const SoundEvent& event)
{
    if (failed_)
        return false;
    if (!context_) {
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            failed_ = true;
            return false;
        }
        ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Tavik", CA_PROP_APPLICATION_ID, applicationId_.c_str(),
                                CA_PROP_APPLICATION_ICON_NAME, "tavik", nullptr);
        if (ca_context_open(context_) != CA_SUCCESS) {
            failed_ = true;
            return false;
        }
    }
    const std::string id(event.id);
    const std::string description(event.description);
    return ca_context_play(context_, 0, CA_PROP_EVENT_ID, id.c_str(), CA_PROP_EVENT_DESCRIPTION,
                           description.c_str(), CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr)
           == CA_SUCCESS;
}

void PlaySound(SoundEvents& events, Sound sound, const std::function<void()>& bell)
{
    if (!events.Play(SoundEventOf(sound)))
        bell();
}
