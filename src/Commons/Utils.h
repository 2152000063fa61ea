#pragma once
// The static toolbox shared by every part of the client: the clock, random numbers, whole-degree
// trigonometry from fixed tables, integer roots, the number texts of the interface, byte-array
// copies, length-prefixed byte arrays and background tasks.
#include <array>
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Log.h"

class Utils {
public:
    // sinz[i] = round(1024 * sin i°), i = 0..90; cosz[i] = sinz[90 - i];
    // tanz[i] = sinz[i] * 1024 / cosz[i], and the int maximum where cosz[i] is 0.
    static const std::array<int16_t, 91> sinz;
    static const std::array<int16_t, 91> cosz;
    static const std::array<int32_t, 91> tanz;

    // Milliseconds since 1970-01-01 00:00:00 UTC (the engine clock, which tests can freeze).
    static int64_t CurrentTimeMillis();

    // Uniform in [start, end], both included. Throws std::invalid_argument when end < start.
    static int random(int start, int end);
    // Reseeds the shared generator so a test can repeat a sequence.
    static void SeedRandom(uint64_t seed);

    // Sine and cosine of a whole-degree angle, times 1024. Any angle is accepted.
    static int sin(int a);
    static int cos(int a);
    // One step towards 0..359: 360 subtracted once from 360 or more, added once to a negative.
    static int fixangle(int angle);
    // Smallest k in 0..90 with tanz[k] >= a (a is a tangent times 1024).
    static int atan(int a);
    // Direction of (dx, dy) in whole degrees, 0 along +x and 90 along +y (down the screen).
    static int Angle(int dx, int dy);

    // Integer square root by the game's iteration (it may stop one short on exact squares).
    static int sqrt(int64_t a);
    static int distance(int x1, int y1, int x2, int y2);

    // "1.234.567": groups of three digits separated by "."; empty for -1000 and below.
    static std::u16string GetMoneys(int64_t m);
    // A wide result brought into 64 bits: values from the server saturate instead of wrapping
    // (saturate::To64 of Commons/Saturate.h, where the other saturating operations are).
    static int64_t Clamp64(__int128 value);
    // Short amount with at most one decimal: "1K", "1,5Tr", "12,3Tỉ".
    static std::u16string FormatNumber(int64_t n);
    // Short amount with up to two decimals: "12,34K", "1,05Tr", "1,2Tỉ".
    static std::u16string NumberToString(int64_t n);

    // Copies between byte kinds; every byte keeps its bit pattern.
    static std::vector<int8_t> Cast(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> Cast(std::span<const int8_t> bytes);
    static std::vector<int8_t> convertToSbyteArray(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> convertToByteArray(std::span<const int8_t> bytes);
    // Each byte sign-extended to a 16-bit character (-1 becomes 0xFFFF).
    static std::u16string convertToCharArray(std::span<const int8_t> bytes);

    // Reads a big-endian int32 length, then that many bytes. The length is checked against the
    // bytes that remain before anything is allocated. Works on a binary reader (ReadInt,
    // ReadSByte, Available) and on a received message (its reader `dis`, an object or a
    // pointer). On any failure logs the reader's or the message's text and returns nothing.
    template <class Source>
    static std::optional<std::vector<int8_t>> readByteArray(Source& source);

    // Runs the action on a new background thread; a failure inside it is logged and ends that thread.
    static void Run(std::function<void()> action);

private:
    static std::mt19937& Generator();
    static std::mutex& GeneratorLock();

    template <class Reader>
    static std::vector<int8_t> ReadLengthPrefixed(Reader& reader);
};

template <class Reader>
std::vector<int8_t> Utils::ReadLengthPrefixed(Reader& reader) {
    const int64_t length = static_cast<int64_t>(reader.ReadInt());
    const int64_t remaining = static_cast<int64_t>(reader.Available());
    if (length < 0 || length > remaining) {
        throw std::length_error("byte array length " + std::to_string(length) + " with " +
                                std::to_string(remaining) + " bytes left");
    }
    std::vector<int8_t> bytes(static_cast<size_t>(length));
    for (auto& b : bytes) b = static_cast<int8_t>(reader.ReadSByte());
    return bytes;
}

template <class Source>
std::optional<std::vector<int8_t>> Utils::readByteArray(Source& source) {
    constexpr bool isMessage = requires { source.dis; };
    try {
        if constexpr (isMessage) {
            if constexpr (requires { *source.dis; }) {
                if (!source.dis) throw std::invalid_argument("message without a reader");
                return ReadLengthPrefixed(*source.dis);
            } else {
                return ReadLengthPrefixed(source.dis);
            }
        } else {
            return ReadLengthPrefixed(source);
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(isMessage ? "LOI DOC readByteArray BraskUTIL"
                                                 : "LOI DOC readByteArray dos") +
                           ": " + e.what());
        return std::nullopt;
    } catch (...) {
        engine::Log::Error(isMessage ? "LOI DOC readByteArray BraskUTIL" : "LOI DOC readByteArray dos");
        return std::nullopt;
    }
}
