/*
 * Opens an encrypted ZIP pack and returns its entries as pairs of key and bytes. ProcessDecryption
 * reads the file and passes it to ProcessDecryptionBytes, which runs DecryptData and then
 * UnzipData; the unzip step reads the decrypted string in memory through the MemFile callbacks.
 * The inner steps report failure by throwing, and ProcessDecryptionBytes turns that into nullopt.
 * An unreadable file still throws from ProcessDecryption, so callers have both outcomes to handle.
 */
#include "devtools/Encryption.h"

#include <unzip.h>

#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/DurableFile.h"
#include "engine/Object.h"
#include "frame/compress/UnZipClass.h"
#include "frame/compress/UnZipLimits.h"
#include "frame/crypto/Cipher.h"

namespace Zt::Test {

namespace {

// minizip reads the archive from memory through these.
struct MemFile {
    // Borrowed: the string must outlive the open archive.
    const std::string* data;
    ZPOS64_T pos = 0;
};

// The opaque pointer is the archive string itself, so the name is ignored; MemClose deletes the
// MemFile made here.
voidpf MemOpen(voidpf opaque, const void*, int) {
    return new MemFile{static_cast<const std::string*>(opaque)};
}
uLong MemRead(voidpf, voidpf stream, void* buf, uLong size) {
    auto* f = static_cast<MemFile*>(stream);
    ZPOS64_T left = f->data->size() > f->pos ? f->data->size() - f->pos : 0;
    uLong n = static_cast<uLong>(std::min<ZPOS64_T>(size, left));
    std::memcpy(buf, f->data->data() + f->pos, n);
    f->pos += n;
    return n;
}
uLong MemWrite(voidpf, voidpf, const void*, uLong) {
    return 0;
}
ZPOS64_T MemTell(voidpf, voidpf stream) {
    return static_cast<MemFile*>(stream)->pos;
}
long MemSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* f = static_cast<MemFile*>(stream);
    ZPOS64_T base = origin == ZLIB_FILEFUNC_SEEK_SET   ? 0
                    : origin == ZLIB_FILEFUNC_SEEK_CUR ? f->pos
                                                       : f->data->size();
    // Landing exactly on the end is allowed: in 100 bytes, offset 100 from the start passes and
    // 101 fails.
    if (base + offset > f->data->size()) return -1;
    f->pos = base + offset;
    return 0;
}
int MemClose(voidpf, voidpf stream) {
    delete static_cast<MemFile*>(stream);
    return 0;
}
int MemError(voidpf, voidpf) {
    return 0;
}

// Folder and last extension are dropped: "a/b.tar.gz" gives "b.tar", and "x/a.txt" and "y/a.bin"
// both give "a".
std::string EntryKey(const std::string& entryName) {
    std::string base = std::filesystem::path(entryName).filename().string();
    auto dot = base.rfind('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

}  // namespace

std::string Encryption::DecryptData(const std::string& pack, const std::string& passPhrase) {
    // The first 32 bytes are the header, with the salt at 0 and the IV at 16; a pack of exactly 32
    // bytes has no ciphertext and is refused.
    if (pack.size() <= 32) throw engine::Exception("Decrypt: the pack is too short");
    std::string salt = pack.substr(0, 16);
    std::string iv = pack.substr(16, IV_SIZE);
    std::string key = frame::crypto::Pbkdf2HmacSha1(passPhrase, salt, 1000, ENC_KEY_SIZE / 8);
    return frame::crypto::Aes128CbcDecrypt(key, iv, std::string_view(pack).substr(32));
}

PackEntries Encryption::UnzipData(const std::string& archive) {
    zlib_filefunc64_def io{};
    io.zopen64_file = [](voidpf opaque, const void* name, int mode) { return MemOpen(opaque, name, mode); };
    io.zread_file = MemRead;
    io.zwrite_file = MemWrite;
    io.ztell64_file = MemTell;
    io.zseek64_file = MemSeek;
    io.zclose_file = MemClose;
    io.zerror_file = MemError;
    io.opaque = const_cast<std::string*>(&archive);
    unzFile zip = unzOpen2_64("pack", &io);
    if (!zip) throw engine::Exception("The pack holds no ZIP archive");
    // Closes the archive on the normal return and on every throw below.
    struct Closer {
        unzFile z;
        ~Closer() { unzClose(z); }
    } closer{zip};

    const auto limits = Util::UnZipLimits::Current();
    PackEntries entries;
    std::set<std::string> keys;
    std::uint64_t total = 0;
    for (int rc = unzGoToFirstFile(zip); rc != UNZ_END_OF_LIST_OF_FILE; rc = unzGoToNextFile(zip)) {
        if (rc != UNZ_OK) throw engine::Exception("The pack's archive is damaged");
        unz_file_info64 info{};
        // One byte less than the buffer is offered to minizip, so the name stays terminated even
        // when it is cut.
        char name[1024] = {};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) != UNZ_OK)
            throw engine::Exception("The pack's archive is damaged");
        std::string entryName = name;
        if (!entryName.empty() && entryName.back() == '/') continue;  // a folder
        // Both limits are tested before the buffer is allocated. With a total limit of 25, entries
        // of 10, 10 and 6 bytes fail at the third, when the sum reaches 26.
        if (info.uncompressed_size > limits.maxEntryBytes ||
            (total += info.uncompressed_size) > limits.maxTotalBytes)
            throw engine::Exception("The pack's entry " + entryName + " is too large");
        std::string key = EntryKey(entryName);
        // Keys lack folder and extension, so two different files can collide here; the whole
        // archive is then refused.
        if (!keys.insert(key).second)
            throw engine::Exception("An item with the same key has already been added. Key: " + key);
        if (unzOpenCurrentFile(zip) != UNZ_OK) throw engine::Exception("The pack's archive is damaged");
        std::string bytes(static_cast<std::size_t>(info.uncompressed_size), '\0');
        int n =
            bytes.empty() ? 0 : unzReadCurrentFile(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        int closeRc = unzCloseCurrentFile(zip);  // checks the CRC
        if (n != static_cast<int>(bytes.size()) || closeRc != UNZ_OK)
            throw engine::Exception("The pack's entry " + entryName + " is damaged");
        entries.emplace_back(std::move(key), std::move(bytes));
    }
    return entries;
}

std::optional<PackEntries> Encryption::ProcessDecryptionBytes(const std::string& bytes,
                                                              const std::string& passPhrase) {
    try {
        return UnzipData(DecryptData(bytes, passPhrase));
    } catch (const std::exception&) {
        // A wrong pass phrase, a damaged archive and an exceeded limit look the same to the
        // caller.
        return std::nullopt;
    }
}

std::optional<PackEntries> Encryption::ProcessDecryption(const std::string& path,
                                                         const std::string& passPhrase) {
    std::string bytes;
    bool missing = false;
    if (!engine::ReadWholeFile(path, bytes, missing))
        throw engine::Exception("Could not find file '" + path + "'.");
    return ProcessDecryptionBytes(bytes, passPhrase);
}

}  // namespace Zt::Test
