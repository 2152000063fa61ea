/*
 * Wraps OpenSSL's EVP calls as stateless static functions: a text-keyed TripleDES pair, Base64,
 * random bytes and an AES-256-GCM seal/open pair. TripleDesEncrypt and TripleDesDecrypt share one
 * helper that hashes the key text and runs the cipher in the wanted direction. AesGcmSeal puts
 * nonce, cipher text and tag into one buffer, and AesGcmOpen takes that same layout apart. Cipher
 * contexts are owned by a smart pointer and OpenSSL status codes go through Check, so a failing
 * step leaves by exception without leaking the context.
 */
#include "IOs/Cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace {

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

// The null test here lets callers use ctx.get() without testing it again.
CtxPtr NewCtx() {
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw std::runtime_error("cipher context unavailable");
    return ctx;
}

// The OpenSSL calls used here report success as exactly 1; failure may be 0 or negative, so
// testing for non-zero would let some failures through.
void Check(int ok, const char* what) {
    if (ok != 1) throw std::runtime_error(what);
}

std::vector<uint8_t> TripleDes(std::span<const uint8_t> input, const std::string& keyText, bool encrypt) {
    // MD5 yields 16 bytes, exactly the two 8-byte DES keys that EVP_des_ede_ecb reads, so key text
    // of any length fits.
    auto key = Cipher::Md5(std::span(reinterpret_cast<const uint8_t*>(keyText.data()), keyText.size()));
    auto ctx = NewCtx();
    Check(EVP_CipherInit_ex(ctx.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0),
          "TripleDES unavailable");
    // OpenSSL takes an int length, and the margin of 16 keeps the padded result within int as
    // well.
    if (input.size() > INT32_MAX - 16) throw std::runtime_error("input too large");
    // Padding adds 1 to 8 bytes: 5 bytes of input become 8, and 8 become 16. The spare 16 bytes
    // cover that in either direction.
    std::vector<uint8_t> out(input.size() + 16);
    int n = 0;
    int total = 0;
    Check(EVP_CipherUpdate(ctx.get(), out.data(), &n, input.data(), static_cast<int>(input.size())),
          "TripleDES failed");
    total = n;
    // Final writes the last padded block when encrypting; when decrypting it checks and strips the
    // padding, so a wrong key usually fails here. It must write behind the bytes Update already
    // produced.
    Check(EVP_CipherFinal_ex(ctx.get(), out.data() + total, &n), "bad cipher text");
    total += n;
    out.resize(static_cast<size_t>(total));
    return out;
}

}  // namespace

std::array<uint8_t, 16> Cipher::Md5(std::span<const uint8_t> data) {
    std::array<uint8_t, 16> digest{};
    unsigned int len = 0;
    Check(EVP_Digest(data.data(), data.size(), digest.data(), &len, EVP_md5(), nullptr), "MD5 unavailable");
    return digest;
}

std::vector<uint8_t> Cipher::TripleDesEncrypt(std::span<const uint8_t> plain, const std::string& keyText) {
    return TripleDes(plain, keyText, true);
}

std::vector<uint8_t> Cipher::TripleDesDecrypt(std::span<const uint8_t> cipher, const std::string& keyText) {
    // Padding makes even an empty text one whole block, so valid cipher text is never empty and
    // its length is a multiple of 8.
    if (cipher.empty() || cipher.size() % 8 != 0) throw std::runtime_error("bad cipher text length");
    return TripleDes(cipher, keyText, false);
}

std::string Cipher::Base64Encode(std::span<const uint8_t> data) {
    // The limit is 1610612730 bytes, which encode to 2147483640 characters, still within the int
    // that EVP_EncodeBlock returns.
    if (data.size() > (INT32_MAX / 4) * 3 - 3) throw std::runtime_error("input too large");
    // Every started group of 3 bytes gives 4 characters, and the extra one holds the NUL that
    // EVP_EncodeBlock appends. For 5 bytes: 4 * 2 + 1 = 9, cut to 8 below.
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(), static_cast<int>(data.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::vector<uint8_t> Cipher::Base64Decode(const std::string& text) {
    if (text.size() % 4 != 0) throw std::runtime_error("bad Base64 length");
    if (text.empty()) return {};
    // EVP_DecodeBlock itself skips some surrounding white space, which would upset the length and
    // padding sums below, so other characters are refused first.
    for (char c : text) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                  c == '/' || c == '=';
        if (!ok) throw std::runtime_error("bad Base64 character");
    }
    size_t pad = 0;
    if (text[text.size() - 1] == '=') ++pad;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++pad;
    // The first '=' must belong to the one or two at the end. "TQ==" passes (first at 2, limit 4 -
    // 2); "T===" fails (first at 1). Without any '=' find returns npos, which passes.
    if (text.find('=') < text.size() - pad) throw std::runtime_error("bad Base64 padding");
    std::vector<uint8_t> out(text.size() / 4 * 3);
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    if (n < 0) throw std::runtime_error("bad Base64");
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" reports 3, and taking off pad = 2
    // leaves the 1 real byte.
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

std::vector<uint8_t> Cipher::RandomBytes(size_t count) {
    std::vector<uint8_t> out(count);
    Check(RAND_bytes(out.data(), static_cast<int>(count)), "no random source");
    return out;
}

std::vector<uint8_t> Cipher::AesGcmSeal(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                        const std::string& aad) {
    if (key.size() != kAesKeySize) throw std::runtime_error("bad key size");
    // GCM must not see the same nonce twice under one key, so each call draws its own.
    auto nonce = RandomBytes(kGcmNonceSize);
    auto ctx = NewCtx();
    Check(EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()), "AES-GCM unavailable");
    int n = 0;
    // Passing a null output buffer tells OpenSSL that these bytes are only authenticated. They
    // must go in before the text.
    if (!aad.empty())
        Check(EVP_EncryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const uint8_t*>(aad.data()),
                                static_cast<int>(aad.size())),
              "AES-GCM failed");
    // 5 bytes of text give 12 + 5 + 16 = 33 bytes, with the tag starting at offset 17.
    std::vector<uint8_t> out(kGcmNonceSize + plain.size() + kGcmTagSize);
    std::copy(nonce.begin(), nonce.end(), out.begin());
    Check(EVP_EncryptUpdate(ctx.get(), out.data() + kGcmNonceSize, &n, plain.data(), static_cast<int>(plain.size())),
          "AES-GCM failed");
    int tail = 0;
    Check(EVP_EncryptFinal_ex(ctx.get(), out.data() + kGcmNonceSize + n, &tail), "AES-GCM failed");
    // The tag exists only after Final, so it is fetched last.
    Check(EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kGcmTagSize),
                              out.data() + kGcmNonceSize + plain.size()),
          "AES-GCM failed");
    return out;
}

std::vector<uint8_t> Cipher::AesGcmOpen(std::span<const uint8_t> sealed, std::span<const uint8_t> key,
                                        const std::string& aad) {
    if (key.size() != kAesKeySize) throw std::runtime_error("bad key size");
    if (sealed.size() < kGcmNonceSize + kGcmTagSize) throw std::runtime_error("sealed value too short");
    // The size test above keeps this subtraction from wrapping; a sealed empty text is exactly 28
    // bytes and gives 0.
    size_t textSize = sealed.size() - kGcmNonceSize - kGcmTagSize;
    auto ctx = NewCtx();
    Check(EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), sealed.data()),
          "AES-GCM unavailable");
    int n = 0;
    if (!aad.empty())
        Check(EVP_DecryptUpdate(ctx.get(), nullptr, &n, reinterpret_cast<const uint8_t*>(aad.data()),
                                static_cast<int>(aad.size())),
              "AES-GCM failed");
    // The extra byte keeps out.data() non-null for an empty text; a null output would mean
    // authenticated data to OpenSSL. The resize at the end drops it.
    std::vector<uint8_t> out(textSize + 1);
    Check(EVP_DecryptUpdate(ctx.get(), out.data(), &n, sealed.data() + kGcmNonceSize, static_cast<int>(textSize)),
          "AES-GCM failed");
    std::vector<uint8_t> tag(sealed.end() - kGcmTagSize, sealed.end());
    Check(EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kGcmTagSize), tag.data()),
          "AES-GCM failed");
    int tail = 0;
    // Only this call compares the tag, so it must stay ahead of the return: until it succeeds the
    // bytes in out are unverified, and a mismatch throws them away.
    Check(EVP_DecryptFinal_ex(ctx.get(), out.data() + n, &tail), "sealed value does not authenticate");
    out.resize(textSize);
    return out;
}
