// The merge save's file form: JSON text, AES-256 ECB with PKCS#7 under the merge save key, then Base64.
#pragma once

#include <string>
#include <string_view>

class IOHelper {
  public:
    static void CreateDirectory(const std::string& path);
    static bool IsFileExists(const std::string& path);
    static bool IsDirectoryExists(const std::string& path);

    // JSON text to the file's text, and back. Unseal raises on text that is not Base64, can't be deciphered
    // or has bad padding.
    static std::string Seal(std::string_view json);
    static std::string Unseal(std::string_view fileText);
    static std::string RijndaelEncrypt(std::string_view plain);
    static std::string RijndaelDecrypt(std::string_view cipher);
};
