#pragma once

#include <QByteArray>

#include <optional>

namespace mirelta {

inline constexpr qsizetype TRIPLE_DES_KEY_SIZE = 16;
inline constexpr qsizetype TRIPLE_DES_BLOCK_SIZE = 8;

/// Two-key Triple DES in CBC mode, with PKCS#5 padding. None unless the key has its size and the
/// initialisation vector that of a block.
std::optional<QByteArray> EncryptTripleDes(const QByteArray& data, const QByteArray& key,
                                           const QByteArray& vector);

} // namespace mirelta
