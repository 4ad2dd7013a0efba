/*
 * Connects the game to a freedesktop.org desktop. SDL serves the clipboard, links, battery and
 * keyboard focus, libdbus carries the notifications, and environment variables with fallbacks lead
 * to the user's folders. The shell keeps no state between calls: a notification takes a reference
 * to the session bus and gives it back. One that cannot be sent is dropped silently, since Notify
 * has no result to report it with.
 */
#include <SDL.h>
#include <dbus/dbus.h>

#include <cstdlib>
#include <fstream>

#include "platform/desktop/shell.h"

namespace tavern {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGameName = "Velka's Tavern";
constexpr const char* kNotifier = "org.freedesktop.Notifications";

// A variable that is set but empty counts as unset.
fs::path FolderFrom(const char* variable, const fs::path& fallback) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0' ? fs::path(value) : fallback;
}

fs::path UserFolder() {
    // Without HOME, paths start from the working directory.
    return FolderFrom("HOME", ".");
}

// The arguments of the freedesktop.org "Notify" call, without an icon, actions or hints.
void AppendNotification(DBusMessage* message, const char* title, const char* body) {
    const dbus_uint32_t replacedId = 0;
    const char* icon = "";
    const dbus_int32_t defaultExpiry = -1;
    // libdbus wants the address of each value, and for a text the address of its pointer, hence
    // the named variables. The list must end with DBUS_TYPE_INVALID.
    dbus_message_append_args(message, DBUS_TYPE_STRING, &kGameName, DBUS_TYPE_UINT32, &replacedId,
                             DBUS_TYPE_STRING, &icon, DBUS_TYPE_STRING, &title, DBUS_TYPE_STRING, &body,
                             DBUS_TYPE_INVALID);
    DBusMessageIter arguments;
    dbus_message_iter_init_append(message, &arguments);
    // The call's signature has an array of texts and then an array of text-to-variant entries
    // before the expiry. Both stay empty here, but leaving them out would make the arguments
    // mismatch.
    for (const char* itemType : {"s", "{sv}"}) {
        DBusMessageIter list;
        dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, itemType, &list);
        dbus_message_iter_close_container(&arguments, &list);
    }
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &defaultExpiry);
}

// The real desktop, through SDL and the session bus.
class SystemShell final : public Shell {
public:
    bool Copy(const std::string& text) override { return SDL_SetClipboardText(text.c_str()) == 0; }

    // SDL hands the address to the system's opener as one argument, with no shell in between.
    bool OpenUrl(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }

    void Notify(const Notification& notification) override {
        // SDL gives null when none of the game's windows has the focus, which is taken to mean
        // that the player is elsewhere.
        if (SDL_GetKeyboardFocus() != nullptr) return;
        // The bus library ends the process on a text that is not UTF-8.
        if (!dbus_validate_utf8((notification.title + " " + notification.body).c_str(), nullptr)) return;
        DBusConnection* bus = dbus_bus_get(DBUS_BUS_SESSION, nullptr);
        if (bus == nullptr) return;
        // By default libdbus exits the process when a connection from dbus_bus_get is lost, which
        // would take the game down with the session bus.
        dbus_connection_set_exit_on_disconnect(bus, false);
        if (DBusMessage* message = dbus_message_new_method_call(kNotifier, "/org/freedesktop/Notifications",
                                                                kNotifier, "Notify")) {
            AppendNotification(message, notification.title.c_str(), notification.body.c_str());
            dbus_message_set_no_reply(message, true);
            dbus_connection_send(bus, message, nullptr);
            // Sending only queues the message. No main loop drives this connection, so the flush
            // is what gets it written out, and it blocks until then.
            dbus_connection_flush(bus);
            dbus_message_unref(message);
        }
        // The connection is shared within the process, so it is released here and must not be
        // closed.
        dbus_connection_unref(bus);
    }

    // The folder's name is translated, so the desktop keeps it in a line like
    // XDG_PICTURES_DIR="$HOME/Bilder".
    fs::path PicturesFolder() const override {
        constexpr std::string_view kStart = "XDG_PICTURES_DIR=\"";
        constexpr std::string_view kUser = "$HOME/";
        std::ifstream file(FolderFrom("XDG_CONFIG_HOME", UserFolder() / ".config") / "user-dirs.dirs");
        for (std::string line; std::getline(file, line);) {
            if (!line.starts_with(kStart)) continue;
            // In the example above the opening part is 18 characters long and the last quote is at
            // 30, so the 12 characters "$HOME/Bilder" remain.
            const std::string folder = line.substr(kStart.size(), line.rfind('"') - kStart.size());
            // Cutting off "$HOME/" leaves "Bilder" to be joined to the user's folder. An absolute
            // path replaces the left side of the join, so a folder elsewhere comes through
            // unchanged.
            return UserFolder() / (folder.starts_with(kUser) ? folder.substr(kUser.size()) : folder);
        }
        return UserFolder() / "Pictures";
    }

    float BatteryLevel() const override {
        int percent = -1;
        SDL_GetPowerInfo(nullptr, &percent);
        // SDL leaves -1 when it cannot tell or there is no battery; 75 percent becomes 0.75.
        return percent < 0 ? -1 : static_cast<float>(percent) / 100;
    }
};

}  // namespace

std::unique_ptr<Shell> MakeSystemShell() {
    return std::make_unique<SystemShell>();
}

fs::path DefaultHome() {
    return FolderFrom("XDG_DATA_HOME", UserFolder() / ".local/share") / "velkas-tavern";
}

}  // namespace tavern
