// MD5 digests as hexadecimal text: lower case for texts, upper case for files.
#pragma once

#include <string>
#include <string_view>

class MessageDigest_Algorithm {
  public:
    // MD5 of the text's UTF-8 bytes, 32 lower-case hexadecimal digits.
    static std::string getMd5Hash(std::string_view input);
    // getMd5Hash(input) equals `hash`, ignoring case.
    static bool verifyMd5Hash(std::string_view input, std::string_view hash);
    // MD5 of the whole file, 32 upper-case digits; the empty text when it can't be read.
    static std::string getFileMd5Hash(const std::string& pathName);
};
