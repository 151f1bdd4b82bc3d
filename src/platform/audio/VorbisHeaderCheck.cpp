/*
 * Walks the Ogg pages of a file in memory to rebuild the comment header packet, then checks that
 * its vendor text and comments stay inside it. secondPacket joins the segments; commentsFit moves
 * one offset through the result, comparing each length with the bytes remaining before stepping
 * over it. Nothing is decoded, and page checksums are not compared.
 */
#include "platform/audio/VorbisHeaderCheck.h"

#include <cstring>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kPageHeaderBytes = 27;

std::uint32_t littleEndian32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Returns the second packet of the file's first logical stream (the comment header), empty when
// the pages end first; stops at `limit` bytes, more than any honest comment header.
std::vector<std::uint8_t> secondPacket(std::span<const std::uint8_t> file, std::size_t limit) {
  std::vector<std::uint8_t> packet;
  int packetsEnded = 0;
  std::uint32_t serial = 0;
  for (std::size_t at = 0; at + kPageHeaderBytes <= file.size();) {
    const std::uint8_t* page = file.data() + at;
    if (std::memcmp(page, "OggS", 4) != 0) break;
    const std::uint32_t pageSerial = littleEndian32(page + 14);
    // The first page picks the stream; pages with another serial are stepped over without adding
    // bytes or ending packets.
    if (at == 0) serial = pageSerial;
    const std::size_t segments = page[26];
    if (at + kPageHeaderBytes + segments > file.size()) break;
    std::size_t body = at + kPageHeaderBytes + segments;
    for (std::size_t s = 0; s < segments; ++s) {
      const std::size_t length = page[kPageHeaderBytes + s];
      if (body + length > file.size()) return {};
      if (pageSerial == serial && packetsEnded == 1) {
        packet.insert(packet.end(), file.begin() + static_cast<std::ptrdiff_t>(body),
                      file.begin() + static_cast<std::ptrdiff_t>(body + length));
        if (packet.size() > limit) return packet;
      }
      body += length;
      // A segment under 255 bytes ends its packet: 300 bytes are stored as 255 and 45, 510 as 255,
      // 255 and 0. A packet may therefore go on into the next page.
      if (pageSerial == serial && length < 255 && ++packetsEnded == 2) return packet;
    }
    at = body;
  }
  return {};
}

}  // namespace

bool VorbisHeaderCheck::commentsFit(std::span<const std::uint8_t> file, std::string& error) {
  const std::vector<std::uint8_t> packet = secondPacket(file, file.size());
  auto fail = [&](const char* why) {
    error = std::string("is damaged: ") + why;
    return false;
  };
  // Seven bytes of type and signature plus two 4-byte fields, the vendor length and the comment
  // count, are the least a header can hold.
  if (packet.size() < 7 + 8 || packet[0] != 3 || std::memcmp(&packet[1], "vorbis", 6) != 0) {
    return fail("no whole comment header");
  }
  std::size_t at = 7;
  auto remaining = [&] { return packet.size() - at; };
  const std::uint32_t vendor = littleEndian32(&packet[at]);
  at += 4;
  // The first test keeps the subtraction from wrapping below zero; the second leaves room for the
  // count read next.
  if (vendor > remaining() || remaining() - vendor < 4) return fail("the comment header's vendor runs past it");
  at += vendor;
  const std::uint32_t count = littleEndian32(&packet[at]);
  at += 4;
  // Each comment needs at least its 4-byte length, so 10 bytes left allow two. Dividing avoids the
  // overflow that multiplying count could cause.
  if (count > remaining() / 4) return fail("the comment header counts more comments than it holds");
  for (std::uint32_t i = 0; i < count; ++i) {
    if (remaining() < 4) return fail("a comment runs past the comment header");
    const std::uint32_t length = littleEndian32(&packet[at]);
    at += 4;
    if (length > remaining()) return fail("a comment runs past the comment header");
    at += length;
  }
  return true;
}

}  // namespace engine
