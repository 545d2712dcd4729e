#pragma once
// Sending on the local channel between the suite's programs (see localchannel.h for the whole
// channel), in plain C++ so that the validator's check path sends without Qt.
//
// Frame (all integers unsigned 32-bit little-endian):
//   message number   (WM_USER + 80 = 1104 for "a page has been checked")
//   payload length   (bytes, at most kMaxPayload)
//   payload          (for 1104: the full path of the results file, UTF-8)
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::uint32_t kWmUser = 0x0400;
inline constexpr std::uint32_t kPageCheckedMessage = kWmUser + 80;
inline constexpr std::uint32_t kMaxPayload = 64 * 1024;

// The socket path of a window class; empty when no private folder can be had.
std::string channelPath(std::string_view windowClass);

// The bytes of one frame.
std::string channelFrame(std::uint32_t message, std::string_view payload);

enum class SendResult { Sent, NoListener, Failed };

// Sends one frame to the window of that class. Never waits longer than timeoutMs, and returns at
// once when nobody listens.
SendResult sendFrame(std::string_view windowClass, std::uint32_t message, std::string_view payload,
                     int timeoutMs = 2000);

// Whether a window of that class is listening now.
bool channelListening(std::string_view windowClass);

}  // namespace platform
