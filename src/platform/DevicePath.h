// Device paths: the handheld's "\"-separated absolute paths ("\My Documents\x.suw",
// "\Program Files\Sumora\"; "" and "\" are the root). Parsing here is the
// first guard of the device file system: anything that could name a place
// outside the device tree, or that the handheld could not have named, is
// refused before a host path is ever built.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using DevicePathParts = std::vector<std::u16string>;

// True when `name` can be one component of a device path: not empty, not made
// only of dots ("." and ".." and their games), no NUL or other control
// character, none of \ / : * ? " < > |, no unpaired surrogate.
bool isValidDeviceName(std::u16string_view name);

// Splits an absolute device path into its components. "" and "\" give no
// components; one trailing "\" is allowed ("\My Documents\"). Returns nullopt
// for a relative path, an empty component ("\\a", "\a\\b"), or an invalid name.
std::optional<DevicePathParts> parseDevicePath(std::u16string_view path);

// "\A\B" for {A, B}; "\" for no components.
std::u16string joinDevicePath(const DevicePathParts& parts);
