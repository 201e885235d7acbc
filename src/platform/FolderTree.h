// Whole folders of the device file system: which ones the user may delete,
// and deleting one with everything in it.
#pragma once
#include <string_view>

#include "platform/DeviceFileSystem.h"

// True for a folder that must never be deleted: a mount point ("\My Documents",
// "\Storage\My Documents", the program folder, the root) or a folder above one
// ("\Storage", "\Program Files"). Deleting those would take the user's
// documents or the program with them.
bool isProtectedFolder(const DeviceFileSystem& files, std::u16string_view devicePath);

// Deletes the folder `devicePath` with all it holds: files first get the
// normal attribute (so read-only ones go too), sub-folders are deleted the
// same way. A symbolic link, to a file or a folder, is removed itself and
// never entered, so nothing outside the folder is touched; links leaving the
// mount are refused by the file system and make the folder stay. Protected
// folders are refused untouched. Returns true only when the folder is gone.
bool deleteFolderTree(const DeviceFileSystem& files, std::u16string_view devicePath);
