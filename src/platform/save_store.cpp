/*
 * Holds the save as a cache of values and moves it to and from sealed files in a Storage. Load
 * opens a file into the cache, and Flush seals the cache into the current file. Backups are byte
 * copies made without opening them, so a damaged file is copied as it is. Open and Seal undo each
 * other and work on bytes alone. Load and WriteRaw both pass through Open before they change
 * anything, which is how damaged bytes leave the cache and files alone.
 */
#include "platform/save_store.h"

#include <sodium.h>

#include <array>
#include <utility>

namespace tavern {
namespace {

// A file is this mark, a nonce, and the JSON text in a secret box.
constexpr std::string_view kMark = "VTS1";
constexpr size_t kBoxAt = kMark.size() + crypto_secretbox_NONCEBYTES;
// With a 4-byte mark, a 24-byte nonce and a 16-byte authentication tag, the box starts at 28 and
// the overhead is 44, so 100 bytes of JSON make a file of 144.
constexpr size_t kOverhead = kBoxAt + crypto_secretbox_MACBYTES;
constexpr const char* kBackupSuffix = ".bac";

const unsigned char* In(std::string_view bytes, size_t at = 0) {
    return reinterpret_cast<const unsigned char*>(bytes.data()) + at;
}

unsigned char* Out(Bytes& bytes, size_t at = 0) {
    return reinterpret_cast<unsigned char*>(bytes.data()) + at;
}

// The seal is there to find damage. Its password ships with the game, so a slow hash would guard nothing.
auto KeyOf(std::string_view password) {
    std::array<unsigned char, crypto_secretbox_KEYBYTES> key;
    crypto_generichash(key.data(), key.size(), In(password), password.size(), nullptr, 0);
    return key;
}

}  // namespace

SaveStore::SaveStore(Storage& storage, std::string fileName, std::string password)
    : _storage(storage), _fileName(std::move(fileName)), _password(std::move(password)) {
    // A library that is already running gives 1, so making a second store is no error. This has to
    // come before the random nonces that Seal draws.
    if (sodium_init() < 0) throw SaveError("The library that seals the save could not start");
}

void SaveStore::Load(SaveFile file) {
    // Open throws before the assignment, so a damaged file leaves the old cache in place.
    _cache = Exists(file) ? Open(_storage.Read(NameOf(file))) : SaveDocument();
}

void SaveStore::Flush() {
    _storage.Write(_fileName, Seal(_cache));
}

bool SaveStore::Exists(SaveFile file) const {
    return _storage.Exists(NameOf(file));
}

// To shift every generation, back up the first backup before the current file. The other way
// round, both backups would end up with the same content.
bool SaveStore::Backup(SaveFile file) {
    return Copy(NameOf(file), NameOf(file) + kBackupSuffix);
}

bool SaveStore::Restore(SaveFile file) {
    return Copy(NameOf(file) + kBackupSuffix, NameOf(file));
}

void SaveStore::KeepAside(SaveFile file) {
    const Bytes content = _storage.Read(NameOf(file));
    for (int number = 1;; ++number) {
        const std::string name = _fileName + ".damaged-" + std::to_string(number);
        if (!_storage.Exists(name)) return _storage.Write(name, content);
        // Stops at an identical copy, so keeping the same damaged file again adds nothing. If
        // number 1 holds other bytes and number 2 is free, the copy becomes number 2.
        if (_storage.Read(name) == content) return;
    }
}

void SaveStore::Delete(SaveFile file) {
    _storage.Remove(NameOf(file));
}

Bytes SaveStore::ReadRaw() const {
    return _storage.Read(_fileName);
}

void SaveStore::WriteRaw(std::string_view bytes) {
    // Opened before the write, so that bad bytes never replace the file. The cache changes last,
    // so a write that throws leaves it as it was.
    SaveDocument document = Open(bytes);
    _storage.Write(_fileName, bytes);
    _cache = std::move(document);
}

SaveDocument SaveStore::Open(std::string_view bytes) const {
    // The length check also keeps the subtraction below from wrapping around to a huge size.
    if (bytes.size() < kOverhead || !bytes.starts_with(kMark)) throw SaveError("This is not a whole save");
    std::string json(bytes.size() - kOverhead, '\0');
    if (crypto_secretbox_open_easy(Out(json), In(bytes, kBoxAt), bytes.size() - kBoxAt,
                                   In(bytes, kMark.size()), KeyOf(_password).data()) != 0) {
        throw SaveError("The save is damaged, or was sealed under another password");
    }
    SaveDocument document = SaveDocument::FromJson(json);
    // Valid JSON may also be a lone number or a list, on which every lookup by key would throw
    // later.
    if (!std::holds_alternative<SaveValue::Map>(document.Held())) throw SaveError("The save has no keys");
    return document;
}

Bytes SaveStore::Seal(const SaveDocument& document) const {
    const std::string json = document.ToJson();
    Bytes bytes(kMark);
    bytes.resize(kOverhead + json.size());
    // A nonce must not repeat under one key, so each seal draws a new one. Sealing the same values
    // twice therefore gives different bytes.
    randombytes_buf(Out(bytes, kMark.size()), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(Out(bytes, kBoxAt), In(json), json.size(), In(bytes, kMark.size()),
                          KeyOf(_password).data());
    return bytes;
}

std::string SaveStore::NameOf(SaveFile file) const {
    std::string name = _fileName;
    // The enumerator's value is the number of suffixes: 0 for the current file, 2 for
    // "save.dat.bac.bac". Reordering SaveFile would change which file each name means.
    for (int age = 0; age < static_cast<int>(file); ++age) name += kBackupSuffix;
    return name;
}

bool SaveStore::Copy(const std::string& from, const std::string& to) {
    if (!_storage.Exists(from)) return false;
    _storage.Write(to, _storage.Read(from));
    return true;
}

}  // namespace tavern
