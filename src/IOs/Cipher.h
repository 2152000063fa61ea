#pragma once
// The cryptographic building blocks of the record store (OpenSSL): TripleDES-ECB with PKCS7 under
// an MD5-derived key, Base64, and AES-256-GCM for values kept secret at rest.
// Every operation throws std::runtime_error when its input cannot be processed.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class Cipher {
public:
    static std::array<uint8_t, 16> Md5(std::span<const uint8_t> data);
    // Two-key TripleDES (EDE), ECB mode, PKCS7 padding; the key is MD5 of keyText's bytes.
    static std::vector<uint8_t> TripleDesEncrypt(std::span<const uint8_t> plain, const std::string& keyText);
    static std::vector<uint8_t> TripleDesDecrypt(std::span<const uint8_t> cipher, const std::string& keyText);
    // Standard alphabet with padding.
    static std::string Base64Encode(std::span<const uint8_t> data);
    static std::vector<uint8_t> Base64Decode(const std::string& text);

    static constexpr size_t kAesKeySize = 32;
    static constexpr size_t kGcmNonceSize = 12;
    static constexpr size_t kGcmTagSize = 16;
    // nonce || cipher text || tag, with a fresh random nonce; aad is authenticated, not stored.
    static std::vector<uint8_t> AesGcmSeal(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                           const std::string& aad);
    static std::vector<uint8_t> AesGcmOpen(std::span<const uint8_t> sealed, std::span<const uint8_t> key,
                                           const std::string& aad);
    static std::vector<uint8_t> RandomBytes(size_t count);
};
