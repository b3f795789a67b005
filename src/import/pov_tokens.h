#pragma once
// The tokens of POV-Ray's scene language: numbers, strings, words, symbols and directives, each
// with the line it starts on.

#include <string>
#include <vector>

namespace vexlor::pov {

enum class TokenKind { Number, String, Word, Symbol, Directive, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;  // the word, the symbol, the directive's name or the string's contents
    double number = 0;
    int line = 0;
    int file = 0;  // index into the reader's list of source files
};

struct TokenizeResult {
    std::vector<Token> tokens;  // always ends with an End token
    std::string error;          // empty when the text reads as scene source
    int errorLine = 0;
};

// Splits scene source into tokens; comments (nested block comments too) are dropped. A text
// with NUL bytes, an unterminated string or block comment, or a character the language does not
// use gives an error with its line.
TokenizeResult Tokenize(const std::string& text, int file);

}  // namespace vexlor::pov
