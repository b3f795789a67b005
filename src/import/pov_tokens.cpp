/*
 * Turns scene text into tokens in one pass from left to right, with no state kept between calls.
 * At each position the first test that fits the current character takes a token or skips a blank
 * or comment, moves the index past it and starts the loop again. The order of the tests matters:
 * comments come before the symbol '/', numbers before the symbol '.', and two-character
 * comparisons before single symbols. Text that none of the tests accepts ends the pass with an
 * error in place of the tokens.
 */
#include "import/pov_tokens.h"

#include <cctype>

#include "core/number_text.h"

namespace vexlor::pov {

namespace {

bool WordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool WordPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TokenizeResult Tokenize(const std::string& text, int file) {
    TokenizeResult result;
    const size_t n = text.size();
    size_t i = 0;
    int line = 1;
    // Drops the tokens read so far, so a failed text gives an empty list without an End token; the
    // error is what tells the two outcomes apart.
    const auto fail = [&](const std::string& why, int at) {
        result.tokens.clear();
        result.error = why;
        result.errorLine = at;
    };
    // Stamps the token with the current line, which holds for tokens that cannot span lines; a
    // string is pushed by hand with its own start line.
    const auto add = [&](TokenKind kind, std::string t, double number = 0) {
        result.tokens.push_back(Token{kind, std::move(t), number, line, file});
    };
    while (i < n) {
        const char c = text[i];
        if (c == '\0' || (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t' &&
                          c != '\r' && c != '\f' && c != '\v')) {
            fail("this is not POV-Ray scene source (it holds binary data)", line);
            return result;
        }
        if (c == '\n') {
            ++line;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            while (i < n && text[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            const int start = line;
            int depth = 0;
            while (i < n) {
                if (text[i] == '/' && i + 1 < n && text[i + 1] == '*') {
                    ++depth;
                    i += 2;
                } else if (text[i] == '*' && i + 1 < n && text[i + 1] == '/') {
                    i += 2;
                    if (--depth == 0) break;
                } else {
                    if (text[i] == '\n') ++line;
                    ++i;
                }
            }
            if (depth != 0) {
                fail("the comment that starts here is not closed", start);
                return result;
            }
            continue;
        }
        if (c == '"') {
            const int start = line;
            std::string s;
            ++i;
            bool closed = false;
            while (i < n) {
                const char d = text[i];
                if (d == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                if (d == '\0') break;
                if (d == '\n') ++line;
                // The character after a backslash is taken here, so \" adds a quote to the string
                // and does not close it; other than n and t, the character stands for itself.
                if (d == '\\' && i + 1 < n) {
                    const char e = text[i + 1];
                    s += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                    i += 2;
                    continue;
                }
                s += d;
                ++i;
            }
            if (!closed) {
                fail("the string that starts here is not closed", start);
                return result;
            }
            result.tokens.push_back(Token{TokenKind::String, std::move(s), 0, start, file});
            continue;
        }
        // No sign is read here: -3 becomes the symbol - and the number 3, while .5 is one number
        // and a dot without a digit after it goes on to the symbols.
        if (Digit(c) || (c == '.' && i + 1 < n && Digit(text[i + 1]))) {
            double value = 0;
            const char* begin = text.data() + i;
            const char* end = ParseNumber(begin, text.data() + n, value);
            // ParseNumber also takes a D exponent, which the scene language does not have.
            size_t len = static_cast<size_t>(end - begin);
            for (size_t k = 0; k < len; ++k)
                if (begin[k] == 'd' || begin[k] == 'D') {
                    // Cut at the D, 2d5 gives the number 2, and the next round reads d5 as a word.
                    len = k;
                    value = NumberValue(std::string(begin, len));
                    break;
                }
            if (len == 0) len = 1;
            add(TokenKind::Number, std::string(begin, len), value);
            i += len;
            continue;
        }
        if (WordStart(c)) {
            const size_t start = i;
            while (i < n && WordPart(text[i])) ++i;
            add(TokenKind::Word, text.substr(start, i - start));
            continue;
        }
        if (c == '#') {
            // Blanks may stand between # and the name, so "#  declare" gives the directive
            // declare; the text kept has no #.
            size_t j = i + 1;
            while (j < n && (text[j] == ' ' || text[j] == '\t')) ++j;
            const size_t start = j;
            while (j < n && WordPart(text[j])) ++j;
            if (j == start) {
                // A stray # reads as nothing, as POV-Ray reads it.
                ++i;
                continue;
            }
            add(TokenKind::Directive, text.substr(start, j - start));
            i = j;
            continue;
        }
        if ((c == '<' || c == '>' || c == '!') && i + 1 < n && text[i + 1] == '=') {
            add(TokenKind::Symbol, std::string{c, '='});
            i += 2;
            continue;
        }
        static const std::string symbols = "{}()<>[],;=+-*/?:!&|.";
        if (symbols.find(c) != std::string::npos) {
            add(TokenKind::Symbol, std::string(1, c));
            ++i;
            continue;
        }
        if (static_cast<unsigned char>(c) >= 0x80) {
            // Letters of other alphabets may stand in comments only; a byte sequence here is
            // not the language.
            fail("this is not POV-Ray scene source (a character the language does not use)", line);
            return result;
        }
        fail(std::string("this is not POV-Ray scene source (the character '") + c + "')", line);
        return result;
    }
    add(TokenKind::End, "");
    return result;
}

}  // namespace vexlor::pov
