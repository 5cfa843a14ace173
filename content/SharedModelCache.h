#pragma once

#include "platform/SecretStore.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The model folder shared by the maker's applications, so that a model one of them downloaded
// serves the others without a second download. activate() decides once, at start-up, which
// folder the hub client uses, moves the models this application downloaded into its own folder
// over into the shared one, and hands the user's hub token to the hub client. Both go to the
// in-process HubConfiguration; the process environment is left alone ("HF_HUB_CACHE" and
// "HF_TOKEN" are never set: our hub client reads the configuration, and child processes must not
// inherit the token).
//
// Folders:
//   own    $XDG_CACHE_HOME/<product>/huggingface/hub (never the user's global hub cache)
//   shared <app-group container>/huggingface/hub
// The token is a secret of the SecretStore under the key "huggingFaceToken"; a token that an
// earlier version left in the user defaults moves there on first read.
namespace SharedModelCache {

inline const QString appGroupID = QStringLiteral("Q4K7M2ZP9X.group.com.veltane.aimodels");

QString ownCacheDirectory();
// Nothing when the app-group container cannot be located.
std::optional<QString> sharedCacheDirectory();

// The folder in use: the own folder until activate() switched to the shared one.
QString directory();
bool isShared();

// Once, at start-up, before any model is loaded or downloaded. Never fails; problems are
// reported to the core log ("Model cache") and leave the application on its own folder.
void activate();
// Passes the stored token (trimmed; none when empty) to the hub client's configuration.
void applyToken();

// The stored token; nothing when there is none.
std::optional<QString> storedToken();
// Stores the token (an empty text removes it) and applies it.
SecretStore::WriteResult storeToken(const QString& token);

// Moves the hub entries ("models--*", "datasets--*", ".locks") of the own folder into `shared`:
// an entry whose name exists there already stays; across file systems an entry is copied
// (symbolic links kept as links) and then removed. `move` replaces the mover (tests); it returns
// an error text, empty on success. Returns the number of entries moved.
using Mover = std::function<QString(const QString& from, const QString& to)>;
int moveOwnCacheIntoSharedFolder(const QString& shared, const Mover& move = {});

// The default mover: rename, or copy and remove across file systems.
QString moveEntry(const QString& from, const QString& to);

} // namespace SharedModelCache
