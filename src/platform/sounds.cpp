// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sounds.h"

#include <alsa/asoundlib.h>
#include <canberra.h>
#include <dlfcn.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <optional>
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

std::vector<std::string> DataFolders()
{
    std::vector<std::string> folders;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome && *dataHome == '/')
        folders.emplace_back(dataHome);
    else if (home && *home == '/')
        folders.push_back(std::string(home) + "/.local/share");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::string_view rest = dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        if (!folder.empty() && folder.front() == '/')
            folders.emplace_back(folder);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return folders;
}

std::string ThemeSoundFile(std::string_view id, const std::vector<std::string>& dataFolders)
{
    // The freedesktop sound theme's rules: a .disabled file turns the sound off, and the
    // formats are tried in libcanberra's order.
    constexpr std::string_view Endings[] = {".disabled", ".oga", ".ogg", ".wav"};
    // The event's own name in every folder before a more general one.
    const auto find = [&](const std::string& place) -> std::optional<std::string> {
        for (std::string_view name = id; !name.empty();) {
            for (const std::string& folder : dataFolders)
                for (const std::string_view ending : Endings) {
                    std::string path = folder + place;
                    path.append(name).append(ending);
                    if (::access(path.c_str(), R_OK) == 0)
                        return ending == Endings[0] ? std::string() : path;
                }
            const std::size_t dash = name.rfind('-');
            name = dash == std::string_view::npos ? std::string_view() : name.substr(0, dash);
        }
        return std::nullopt;
    };
    if (auto themed = find("/sounds/freedesktop/stereo/"))
        return *themed;
    return find("/sounds/").value_or(std::string());
}

namespace {

// What ALSA has complained of since the first sound. Its own handler prints each complaint to
// standard error; libcanberra's ALSA driver may report from its playing thread.
std::atomic<unsigned> alsaComplaints{0};

void CountAlsaComplaint(const char*, int, const char*, int, const char*, ...)
{
    alsaComplaints.fetch_add(1, std::memory_order_relaxed);
}

// Hands ALSA's complaints to CountAlsaComplaint, in the ALSA library that libcanberra's ALSA
// driver loads when the connection opens; false while no ALSA is loaded, which then has nothing
// to complain of. The program does not link ALSA for its handler alone: loading and relocating
// it would be most of what the sounds cost every start, sound or not.
bool CatchAlsaComplaints()
{
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa)
        return false;
    using SetHandler = int (*)(snd_lib_error_handler_t);
    const auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler)
        setHandler(CountAlsaComplaint);
    // Only the reference taken here goes: the driver keeps the library loaded.
    dlclose(alsa);
    return setHandler != nullptr;
}

} // namespace

CanberraSounds::CanberraSounds(std::string applicationId) : applicationId_(std::move(applicationId)) {}

CanberraSounds::~CanberraSounds()
{
    if (context_)
        ca_context_destroy(context_);
}

bool CanberraSounds::Open()
{
    if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        return false;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Tavik", CA_PROP_APPLICATION_ID, applicationId_.c_str(),
                            CA_PROP_APPLICATION_ICON_NAME, "tavik", nullptr);
    if (ca_context_open(context_) != CA_SUCCESS)
        return false;
    // The program plays nothing through ALSA but these sounds.
    alsaCaught_ = CatchAlsaComplaints();
    return true;
}

bool CanberraSounds::Play(const SoundEvent& event)
{
    if (failed_)
        return false;
    if (!context_ && !Open()) {
        failed_ = true;
        return false;
    }
    // A driver that libcanberra loads only for a sound may bring ALSA with it.
    if (!alsaCaught_)
        alsaCaught_ = CatchAlsaComplaints();
    const std::string file = ThemeSoundFile(event.id, DataFolders());
    if (file.empty())
        return false;
    const std::string description(event.description);
    const unsigned complaintsBefore = alsaComplaints.load(std::memory_order_relaxed);
    const bool played = ca_context_play(context_, 0, CA_PROP_MEDIA_FILENAME, file.c_str(), CA_PROP_EVENT_DESCRIPTION,
                                        description.c_str(), nullptr)
                        == CA_SUCCESS;
    // libcanberra answers "not found" both for an event the theme has no sound for and for a
    // device that is not there; only the second makes ALSA complain.
    if (!played && alsaComplaints.load(std::memory_order_relaxed) != complaintsBefore)
        failed_ = true;
    return played;
}

void PlaySound(SoundEvents& events, Sound sound, const std::function<void()>& bell)
{
    if (!events.Play(SoundEventOf(sound)))
        bell();
}
