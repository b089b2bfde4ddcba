#pragma once

#include "foundation/messages/ui_language.h"

#include <QString>
#include <QStringList>

struct CommandContext;
struct DocumentFormat;
struct EditorSettings;
class Platform;

// The browser's address of a saved document: a file URL in which blanks read "%20" and "#",
// "%", "?" and other characters a URL reserves are escaped, so the browser opens that file.
QString browserAddress(const QString& path);

// Saves the document to its file as it stands (own encoding, no generator element, the
// modified flag untouched) and shows it in the browser of the settings, else in the
// desktop's default browser; says so when there is none.
void showInBrowser(const CommandContext& context, const QString& fileName,
                   const DocumentFormat& format, const QString& browserPath, Platform& platform);

// "ftp://server", or with a user login "ftp://user:password@server"; user and password are
// escaped so that "@", ":" or "/" in them do not change the address.
QString ftpAddress(const EditorSettings& settings);
// Opens the FTP location of the settings in their FTP client, else in the desktop's handler.
void openFtp(const CommandContext& context, const EditorSettings& settings, Platform& platform);

enum class InstallerResult { NotInstalled, Started, Failed };
// Starts the installer helper with raised rights and the request words (either may be
// empty); nothing happens when it is not installed.
InstallerResult runInstaller(Platform& platform, UiLanguage uiLanguage, const QString& firstWord,
                             const QString& secondWord);
// The update check from the menu, and the one at start-up when the settings ask for it; a
// helper that fails to start or is refused raised rights is reported.
void checkForUpdates(const CommandContext& context, Platform& platform);
void startUpUpdateCheck(const CommandContext& context, Platform& platform, bool updateCheck);

// Where the backup chooser opens: the document's folder, or empty (the chooser's own) for
// an untitled document.
QString backupChooserFolder(const QString& fileName);
// After the chooser: asks once, then deletes the chosen files, skipping those that cannot be
// deleted. Returns how many were deleted.
int deleteBackupFiles(const CommandContext& context, const QStringList& chosen);
