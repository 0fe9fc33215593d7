// The tokenizer of resource scripts: words, decimal numbers, quoted texts
// and the punctuation "," and "|"; "{" and "}" read as BEGIN and END. A
// word named by a #define reads as its number.
#pragma once

#include <cstdint>
#include <map>
#include <string>

enum class rcc_tok_kind { end, word, number, text, comma, bar };

struct rcc_token {
    rcc_tok_kind kind = rcc_tok_kind::end;
    std::string value; // the word, or the text with its escapes resolved
    std::int64_t number = 0;
    int line = 0;
};

struct rcc_lexer {
    std::string file; // the path as opened, used in messages
    std::string source;
    std::size_t pos = 0;
    int line = 1;
    rcc_token ahead;
    bool has_ahead = false;
    const std::map<std::string, std::int64_t>* names = nullptr; // #define'd so far
};

// Reads the whole file; throws rcc_error (reported at from_file:from_line,
// the include statement, when given) if it cannot be read.
rcc_lexer rcc_lexer_open(const std::string& path, const std::string& from_file,
                         int from_line);
rcc_token rcc_lexer_next(rcc_lexer& lx);
const rcc_token& rcc_lexer_peek(rcc_lexer& lx);
