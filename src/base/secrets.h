#pragma once
// Secrets: values (a Wi-Fi key, a password, a filled profile document) that
// must never be written out. Every output of the program and of its tools
// (trace sinks, the transcript, error notes, crash reports, standard error)
// passes its text through Secrets::Redact, which replaces each registered
// secret with "<secret>".
//
// A secret is hidden in the forms it takes on its way out, all worked out
// once when it is registered:
//   - as text: itself, XML-escaped (&amp; &lt; &gt; &quot; &apos;, the
//     numeric &#39; forms, or only some of them escaped, as XML writers do),
//     JSON-escaped (\" \\, non-ASCII letters kept or as \u00e9);
//   - each of those as bytes: UTF-8, code page 1252, UTF-16 little-endian;
//   - each of those bytes in hexadecimal, upper or lower case, the bytes
//     joined ("436C") or spaced ("43 6C"), as registry dumps print them.
// An empty text is no secret.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wiz {

class Secrets {
public:
    static void Register(const std::string& secret);
    static void Forget(const std::string& secret);
    static void Clear();
    // The text with every registered secret, in every form, replaced by "<secret>".
    static std::string Redact(std::string text);
    // Where raw bytes (a registry value, a file) hold a secret in one of its
    // byte forms (not the hexadecimal ones): [begin, end) ranges, in order,
    // overlapping ones merged. A dump of the bytes shows "<secret>" there.
    static std::vector<std::pair<std::size_t, std::size_t>> Find(std::string_view bytes);
};

}  // namespace wiz
