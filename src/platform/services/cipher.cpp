#include "platform/services/cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace mirelta {

namespace {

const uchar* Bytes(const QByteArray& bytes)
{
    return reinterpret_cast<const uchar*>(bytes.constData());
}

} // namespace

std::optional<QByteArray> EncryptTripleDes(const QByteArray& data, const QByteArray& key,
                                           const QByteArray& vector)
{
    if (key.size() != TRIPLE_DES_KEY_SIZE || vector.size() != TRIPLE_DES_BLOCK_SIZE)
        return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray encrypted(data.size() + TRIPLE_DES_BLOCK_SIZE, '\0');
    auto* out = reinterpret_cast<uchar*>(encrypted.data());
    int body = 0;
    int tail = 0;
    if (context &&
        EVP_EncryptInit_ex(context.get(), EVP_des_ede_cbc(), nullptr, Bytes(key), Bytes(vector)) &&
        EVP_EncryptUpdate(context.get(), out, &body, Bytes(data), static_cast<int>(data.size())) &&
        EVP_EncryptFinal_ex(context.get(), out + body, &tail))
        return encrypted.first(body + tail);
    return std::nullopt;
}

} // namespace mirelta
