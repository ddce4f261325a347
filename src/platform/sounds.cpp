// SPDX-License-Identifier: GPL-3.0-or-later
#include "sounds.h"

#include <canberra.h>

#include <QLibrary>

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

// libcanberra, loaded, with the functions the player calls.
struct CanberraSounds::Library {
    QLibrary file;
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;

    explicit Library(std::string_view name) : file(QString::fromUtf8(name.data(), qsizetype(name.size())), 0) {}

    bool Load()
    {
        if (!file.load())
            return false;
        create = reinterpret_cast<decltype(create)>(file.resolve("ca_context_create"));
        changeProps = reinterpret_cast<decltype(changeProps)>(file.resolve("ca_context_change_props"));
        open = reinterpret_cast<decltype(open)>(file.resolve("ca_context_open"));
        play = reinterpret_cast<decltype(play)>(file.resolve("ca_context_play"));
        destroy = reinterpret_cast<decltype(destroy)>(file.resolve("ca_context_destroy"));
        return create && changeProps && open && play && destroy;
    }
};

CanberraSounds::CanberraSounds(std::string applicationId, std::string_view library)
    : applicationId_(std::move(applicationId)), libraryName_(library)
{
}

CanberraSounds::~CanberraSounds()
{
    if (context_)
        library_->destroy(context_);
}

bool CanberraSounds::Open()
{
    library_ = std::make_unique<Library>(libraryName_);
    if (!library_->Load())
        return false;
    if (library_->create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return false;
    }
    library_->changeProps(context_, CA_PROP_APPLICATION_NAME, "Tavik", CA_PROP_APPLICATION_ID, applicationId_.c_str(),
                          CA_PROP_APPLICATION_ICON_NAME, "tavik", nullptr);
    return library_->open(context_) == CA_SUCCESS;
}

bool CanberraSounds::Play(const SoundEvent& event)
{
    if (failed_)
        return false;
    if (!context_ && !Open()) {
        failed_ = true;
        return false;
    }
    const std::string id(event.id);
    const std::string description(event.description);
    return library_->play(context_, 0, CA_PROP_EVENT_ID, id.c_str(), CA_PROP_EVENT_DESCRIPTION, description.c_str(),
                          CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr)
           == CA_SUCCESS;
}

void PlaySound(SoundEvents& events, Sound sound, const std::function<void()>& bell)
{
    if (!events.Play(SoundEventOf(sound)))
        bell();
}
