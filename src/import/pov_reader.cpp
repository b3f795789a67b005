// The token stream as the scene means it: directives are carried out as they are met, macros
// are expanded, loops read their bodies again, and identifiers stand for their values.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/number_text.h"
#include "import/pov_parser.h"

namespace vexlor::pov {

namespace {

// Tests by opening the file for reading, so a file that is there but cannot be read counts as
// missing.
bool Exists(const std::string& path) {
    std::ifstream in(path);
    return static_cast<bool>(in);
}

// The slash is kept, so a file name can be appended directly: "scenes/room.pov" gives "scenes/"
// and a bare "room.pov" gives an empty string, which leaves the name relative to the working
// directory.
std::string Folder(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string Describe(const Token& t) {
    switch (t.kind) {
        case TokenKind::End:
            return "the end of the file";
        case TokenKind::String:
            return "\"" + t.text + "\"";
        case TokenKind::Directive:
            return "#" + t.text;
        default:
            return "'" + t.text + "'";
    }
}

// The directives that are closed by their own #end. SkipTo counts them to pair each #end with its
// opener, so a new block directive has to be listed here or skipping would stop at the wrong #end.
const std::vector<std::string> Openers = {"if",    "ifdef", "ifndef", "switch",
                                          "while", "for",   "macro"};

Value FloatValue(double f) {
    Value v;
    v.kind = Value::Kind::Float;
    v.f = f;
    return v;
}

Value VectorValue(std::array<double, 5> c, int size, bool color = false) {
    Value v;
    v.kind = Value::Kind::Vector;
    v.v = c;
    v.size = size;
    v.color = color;
    return v;
}

bool Numeric(const Value& v) {
    return v.kind == Value::Kind::Float || v.kind == Value::Kind::Vector;
}

}  // namespace

Parser::Parser(std::string includeDir, ParseLimits limits)
    : includeDir_(std::move(includeDir)), limits_(limits) {
    end_.kind = TokenKind::End;
}

void Parser::Fail(const Token& at, const std::string& why) { throw Fault(at.file, at.line, why); }

void Parser::ReportAt(int file, int line, const std::string& text) {
    notes_.push_back(Note{file, line, text});
}

void Parser::Report(const Token& at, const std::string& text) { ReportAt(at.file, at.line, text); }

// Counts work against the step limit. Next calls it for a token it reads from the frames and
// SkipTo for one it passes over, so loops are charged on every round, even when their bodies are
// mostly skipped. The position in the message is clamped because a frame's pos may already stand
// one past its last token.
void Parser::Step() {
    if (++steps_ > limits_.steps) {
        const Token& at = frames_.empty()
                              ? end_
                              : tokens_[frames_.back().file][std::min(
                                    frames_.back().pos, tokens_[frames_.back().file].size() - 1)];
        Fail(at, "the scene does not come to an end: it ran for more than " +
                     std::to_string(limits_.steps) + " steps (an endless loop?)");
    }
}

// Delivers the next token of the innermost frame without carrying out directives, expanding macros
// or looking at pushed_. A frame that has run out is popped and reading goes on in the one below,
// which is how control returns from a macro or an include file to the place of the call. With no
// frame left it returns end_ on every further call.
Token Parser::RawNext() {
    while (!frames_.empty()) {
        Frame& f = frames_.back();
        const std::vector<Token>& tokens = tokens_[static_cast<size_t>(f.file)];
        if (f.pos < f.end && tokens[f.pos].kind != TokenKind::End) return tokens[f.pos++];
        // A source file may not end while one of its blocks is open. The fault is placed at the
        // line of the directive that opened the block, since the end of the file would tell the
        // user little.
        if (!f.macro && !f.controls.empty()) {
            Token at = tokens[std::min(f.pos, tokens.size() - 1)];
            at.line = f.controls.back().line;
            Fail(at, "the directive here has no #end");
        }
        // Copied out first because f refers into frames_ and is gone after pop_back. The frame and
        // its scope must go together: a scope left behind would keep a macro's arguments visible
        // to its caller.
        const bool scope = f.scope;
        // end_ remembers where the last frame ended, so a fault raised at the end of the input
        // still names a file and a line.
        end_.file = f.file;
        end_.line = tokens.empty() ? 0 : tokens.back().line;
        frames_.pop_back();
        if (scope) scopes_.pop_back();
    }
    return end_;
}

// Half of the smallest stack the importer runs on (a thread's default of 8 MB).
constexpr std::uintptr_t StackBudget = std::uintptr_t{4} << 20;

// Measures how far the stack has grown down from stackBase_. It runs on each token Next returns,
// so recursion that reads tokens ends in a Fault, not in a crash, whichever methods take part in
// it. A base of 0 turns the check off.
void Parser::CheckStack(const Token& at) {
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (stackBase_ != 0 && here < stackBase_ && stackBase_ - here > StackBudget)
        Fail(at, "the scene nests too deeply");
}

// The reading most of the parser uses. Directives are carried out and macro calls replaced by
// their bodies before a token is returned, so a single call may run whole loops, change scopes_
// and grow frames_. References into those vectors must not be held across it.
Token Parser::Next() {
    for (;;) {
        // A directive's statement may have looked one token past its end.
        if (!pushed_.empty()) {
            // A pushed token is handed out as it is: it is not looked up as a macro and does not
            // count as a step. It comes before anything in frames_, so pushed_ has to be empty
            // when a new frame is meant to be read next.
            Token t = pushed_.back();
            pushed_.pop_back();
            CheckStack(t);
            return t;
        }
        Step();
        Token t = RawNext();
        CheckStack(t);
        if (t.kind == TokenKind::Directive) {
            Directive(t);
            continue;
        }
        if (t.kind == TokenKind::Word) {
            const Value* v = Lookup(t.text);
            if (v && v->kind == Value::Kind::Macro) {
                // The Value is copied because CallMacro evaluates arguments, and these may
                // redeclare the macro or move the scopes that v points into. The copy's shared
                // pointer keeps the Macro alive until its frame is set up.
                const Value macro = *v;
                CallMacro(t, macro);
                continue;
            }
        }
        return t;
    }
}

// Looking ahead is not free of effects: the token comes from Next, so directives before it are
// carried out now. Where that would be too early, use Ahead or test DirectiveAhead first. The
// reference points into pushed_ and is valid until the next push or pop.
const Token& Parser::Peek() {
    if (pushed_.empty()) pushed_.push_back(Next());
    return pushed_.back();
}

// Pushed tokens form a stack: the last one given back is the first one read again.
void Parser::Back(const Token& t) { pushed_.push_back(t); }

bool Parser::IsSymbol(const std::string& s) {
    const Token& t = Peek();
    return t.kind == TokenKind::Symbol && t.text == s;
}

bool Parser::IsWord(const std::string& w) {
    const Token& t = Peek();
    return t.kind == TokenKind::Word && t.text == w;
}

void Parser::Expect(const std::string& symbol) {
    Token t = Next();
    if (t.kind != TokenKind::Symbol || t.text != symbol)
        Fail(t, "'" + symbol + "' expected, not " + Describe(t));
}

// Whether the next token is a directive that has not been read yet: a lookahead for an
// operator or a semicolon must not carry it out before the statement in hand is done.
static bool DirectiveAhead(const std::vector<Parser::Frame>& frames,
                           const std::vector<std::vector<Token>>& tokens,
                           const std::vector<Token>& pushed) {
    // A token already in pushed_ was read past any directive before it, so there is nothing left
    // to hold back. Only the innermost frame is examined; at its end the answer is false.
    if (!pushed.empty() || frames.empty()) return false;
    const Parser::Frame& f = frames.back();
    return f.pos < f.end && tokens[static_cast<size_t>(f.file)][f.pos].kind == TokenKind::Directive;
}

// Uses Ahead so that a directive standing between two values waits until the caller asks for the
// next value.
void Parser::Comma() {
    if (Ahead(",")) Next();
}

bool Parser::Ahead(const std::string& symbol) {
    return !DirectiveAhead(frames_, tokens_, pushed_) && IsSymbol(symbol);
}

// Searches from the innermost scope outwards, through the scopes of all the open macros and files.
// A macro body therefore sees the locals of its caller as well as its own. The pointer refers into
// a scope and must not be used once that entry may have been erased or its scope popped.
const Value* Parser::Lookup(const std::string& name) const {
    for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it) {
        auto found = it->find(name);
        if (found != it->end()) return &found->second;
    }
    return nullptr;
}

// A local goes into the innermost scope, hiding outer names. Otherwise the nearest existing entry
// is overwritten, which may be a macro's own argument, and a new name goes into the outermost
// scope, so that what a macro declares outlives the call. The file decides whether the value
// counts as standard.
void Parser::Assign(const std::string& name, Value v, bool local, int file) {
    v.name = name;
    v.standard = standardFile_[static_cast<size_t>(file)];
    if (local) {
        scopes_.back()[name] = std::move(v);
        return;
    }
    for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it) {
        auto found = it->find(name);
        if (found != it->end()) {
            found->second = std::move(v);
            return;
        }
    }
    scopes_.front()[name] = std::move(v);
}

// Gives the innermost frame or fails if the input has run out. Callers fetch it again after
// evaluating anything, since a macro call or an include may have moved the elements of frames_.
Parser::Frame& Parser::Top(const Token& at) {
    if (frames_.empty()) Fail(at, "the file ends inside the directive here");
    return frames_.back();
}

// Passes over tokens unevaluated until the #end of the current block or, at the same level, one of
// the stops. The position is left just after the token found. Only the current frame is searched,
// so a block has to close in the file or macro where it began.
void Parser::SkipTo(const std::vector<std::string>& stops, Token& found) {
    if (frames_.empty()) Fail(end_, "the file ends inside a directive");
    Frame& f = frames_.back();
    const std::vector<Token>& tokens = tokens_[static_cast<size_t>(f.file)];
    const int startLine = f.pos < tokens.size() ? tokens[f.pos].line : 0;
    int depth = 0;
    while (f.pos < f.end && tokens[f.pos].kind != TokenKind::End) {
        Step();
        const Token& t = tokens[f.pos++];
        if (t.kind != TokenKind::Directive) continue;
        // Stops inside nested blocks do not count. While skipping "#if (a) 1 #else 2 #end #else
        // 3", the inner #if raises depth to 1, its #else is ignored, its #end brings depth back to
        // 0 and the second #else is the one found.
        if (std::find(Openers.begin(), Openers.end(), t.text) != Openers.end()) {
            ++depth;
        } else if (t.text == "end") {
            if (depth == 0) {
                found = t;
                return;
            }
            --depth;
        } else if (depth == 0 && std::find(stops.begin(), stops.end(), t.text) != stops.end()) {
            found = t;
            return;
        }
    }
    // The line was noted before the skipping began, because by now the position is at the end of
    // the frame.
    Token at;
    at.file = f.file;
    at.line = startLine;
    Fail(at, "the block that starts here has no #end");
}

// Finds the file, reads and tokenizes it on first use, and pushes a frame so that its tokens come
// next. A file that is not found is reported and left out; one that is too large or cannot be
// tokenized stops the import.
void Parser::Include(const Token& at, const std::string& name) {
    if (static_cast<int>(frames_.size()) > limits_.depth)
        Fail(at, "the include files nest too deep");
    std::string path;
    bool standard = false;
    // The search order is the folder of the including file, the folder of the scene, then the
    // folder of standard includes. A file beside the scene thus takes the place of a standard one
    // with the same name, and its declarations are then not marked standard.
    const std::string here = Folder(files_[static_cast<size_t>(at.file)].path);
    if (!name.empty() && name[0] == '/') {
        path = name;
    } else if (Exists(here + name)) {
        path = here + name;
    } else if (Exists(sceneDir_ + name)) {
        path = sceneDir_ + name;
    } else if (!includeDir_.empty() && Exists(includeDir_ + "/" + name)) {
        path = includeDir_ + "/" + name;
        standard = name == "colors.inc" || name == "textures.inc";
    }
    if (path.empty() || !Exists(path)) {
        Report(at, "#include \"" + name + "\" left out: the file is not found");
        return;
    }
    int index;
    // Tokens are kept by path, so an include inside a loop or from several files is read once and
    // costs only a new frame after that.
    auto known = fileIndex_.find(path);
    if (known != fileIndex_.end()) {
        index = known->second;
    } else {
        std::ifstream in(path, std::ios::binary);
        in.seekg(0, std::ios::end);
        const auto size = static_cast<long long>(in.tellg());
        if (size < 0 || static_cast<size_t>(size) > limits_.fileBytes)
            Fail(at, "\"" + name + "\" is too large to import (more than " +
                         std::to_string(limits_.fileBytes >> 20) + " MB)");
        in.seekg(0);
        std::string text(static_cast<size_t>(size), '\0');
        in.read(text.data(), size);
        // files_, standardFile_ and tokens_ share this index and must grow together. The index is
        // what tokens and frames carry as their file.
        index = static_cast<int>(files_.size());
        files_.push_back(SourceFile{path, name});
        standardFile_.push_back(standard);
        TokenizeResult r = Tokenize(text, index);
        if (!r.error.empty()) throw Fault(index, r.errorLine, r.error);
        tokens_.push_back(std::move(r.tokens));
        fileIndex_[path] = index;
    }
    Frame f;
    f.file = index;
    f.end = tokens_[static_cast<size_t>(index)].size();
    // An include file gets its own scope, so its #local names vanish at its end, while its
    // #declare names go to the outermost scope unless an open scope already holds them.
    f.scope = true;
    scopes_.emplace_back();
    frames_.push_back(std::move(f));
}

void Parser::Declare(const Token& at, bool local) {
    // Read raw, since Next would expand the name as a call when a macro of that name is being
    // redeclared.
    Token name = RawNext();
    if (name.text == "deprecated") {
        // #declare deprecated [once] "message" Name = ...
        name = RawNext();
        if (name.text == "once") name = RawNext();
        if (name.kind == TokenKind::String) name = RawNext();
    }
    if (name.kind != TokenKind::Word) Fail(at, "#" + at.text + " needs a name");
    // Indices are collected first and applied after the value is known. In "#declare A[1][2] = 5;"
    // index becomes {1, 2}.
    std::vector<int> index;
    while (IsSymbol("[")) {
        Next();
        index.push_back(WholeNumber(Float()));
        Expect("]");
    }
    Expect("=");
    Value v = AnyValue();
    if (!index.empty()) {
        // Looked up after AnyValue, which can run directives and macros and so change the scopes.
        const Value* arr = Lookup(name.text);
        if (!arr || arr->kind != Value::Kind::Array) Fail(name, name.text + " is not an array");
        Value* slot = const_cast<Value*>(arr);
        // Walks one level per index to the element to replace. Elements live in the shared vector,
        // so the store below changes the declared array itself. An index of -1, which WholeNumber
        // gives for a value that is not finite, fails here like one past the end.
        for (int i : index) {
            if (!slot->array || i < 0 || static_cast<size_t>(i) >= slot->array->size())
                Fail(name, "the index of " + name.text + " is out of range");
            slot = &(*slot->array)[static_cast<size_t>(i)];
        }
        *slot = std::move(v);
    } else {
        Assign(name.text, std::move(v), local, at.file);
    }
    // The semicolon is optional. If a directive follows, it is left alone: looking past it would
    // carry it out inside this one.
    if (!DirectiveAhead(frames_, tokens_, pushed_) && IsSymbol(";")) Next();
}

// Records where the body lies without reading its meaning, so faults other than a missing #end
// show up when the macro is called.
void Parser::DefineMacro(const Token& at) {
    Token name = RawNext();
    if (name.kind != TokenKind::Word) Fail(at, "#macro needs a name");
    auto m = std::make_shared<Macro>();
    m->name = name.text;
    Token t = RawNext();
    if (t.text != "(") Fail(t, "'(' expected after the macro's name");
    for (;;) {
        // Commas and the word "optional" are passed over and every parameter is stored alike,
        // because CallMacro lets any argument be left out. The end of the file is not a word and
        // so ends this loop with a fault.
        t = RawNext();
        if (t.text == ")") break;
        if (t.text == ",") continue;
        if (t.text == "optional") continue;
        if (t.kind != TokenKind::Word) Fail(t, "a parameter name expected, not " + Describe(t));
        m->parameters.push_back(t.text);
    }
    Frame& f = Top(at);
    m->file = f.file;
    m->body = f.pos;
    Token found;
    SkipTo({}, found);
    // SkipTo leaves the position one past the #end, so one less is the #end itself. With a body
    // starting at token 15 and its #end at 20, the position is 21 and end is 20. The macro's frame
    // then reads 15 to 19 and never meets the #end, which EndDirective would take for a stray one.
    m->end = Top(at).pos - 1;
    Value v;
    v.kind = Value::Kind::Macro;
    v.macro = m;
    Assign(name.text, std::move(v), false, at.file);
}

void Parser::CallMacro(const Token& at, const Value& value) {
    if (static_cast<int>(frames_.size()) > limits_.depth)
        Fail(at, "the macro " + at.text + " calls itself too deep");
    const Macro& m = *value.macro;
    // Arguments are gathered here and made a scope only after the last one is read, so they are
    // evaluated with the caller's names. In a recursive call M(n - 1), n is still the value of the
    // calling round.
    std::map<std::string, Value> arguments;
    if (!m.parameters.empty() || IsSymbol("(")) {
        Expect("(");
        for (size_t i = 0; i < m.parameters.size(); ++i) {
            if (IsSymbol(")")) break;  // optional parameters left out
            if (i > 0) Expect(",");
            // An empty place leaves its parameter unset. In M(1,,3) the second round takes the
            // first comma, sees the next one and moves on, and the third round takes that comma
            // and reads 3. #ifdef on the unset parameter is then false unless an outer scope has
            // that name.
            if (IsSymbol(",")) continue;
            Value v = AnyValue();
            arguments[m.parameters[i]] = std::move(v);
        }
        // Expect reads the parenthesis and nothing after it, so pushed_ is empty and the body is
        // what comes next.
        Expect(")");
    }
    Frame f;
    f.file = m.file;
    f.pos = m.body;
    f.end = m.end;
    f.macro = true;
    f.scope = true;
    scopes_.push_back(std::move(arguments));
    frames_.push_back(std::move(f));
}

// Decides what an #end means by the innermost control: a loop tests again and may jump back, while
// an #if or #switch is just closed.
void Parser::EndDirective(const Token& at) {
    Frame& f = Top(at);
    if (f.controls.empty()) Fail(at, "#end without a directive to close");
    Frame::Control& c = f.controls.back();
    if (c.type == Frame::Control::While) {
        if (++c.rounds > limits_.loopRounds)
            Fail(at, "the #while loop does not end (more than " +
                         std::to_string(limits_.loopRounds) + " rounds)");
        // start is the condition's opening parenthesis, so going back there evaluates the
        // condition afresh. When it holds, reading simply continues into the body. When it does
        // not, the position is at the start of the body, and SkipTo passes over it once more to
        // get beyond the #end.
        f.pos = c.start;
        const size_t depth = f.controls.size();
        if (Condition().f == 0) {
            Token found;
            // The frame is fetched again because the condition may have called a macro, which can
            // move frames_ and leave f and c dangling.
            Top(at).controls.resize(depth - 1);
            SkipTo({}, found);
        }
    } else if (c.type == Frame::Control::For) {
        if (++c.rounds > limits_.loopRounds)
            Fail(at, "the #for loop does not end (more than " + std::to_string(limits_.loopRounds) +
                         " rounds)");
        // The next value is computed from the variable as it stands now, so a change made by the
        // body counts. After "#for (i, 1, 3)" has run out, i is 4.
        const Value* v = Lookup(c.variable);
        const double next = (v ? v->f : 0) + c.step;
        Value nv = FloatValue(next);
        const std::string variable = c.variable;
        const double last = c.last, step = c.step;
        const size_t start = c.start;
        Assign(variable, nv, false, at.file);
        // The small tolerance keeps the last round despite rounding. From 0 to 0.3 by 0.1 the
        // fourth value is 0.30000000000000004, which a plain comparison with 0.3 would refuse.
        if ((step > 0 && next <= last + 1e-12) || (step < 0 && next >= last - 1e-12))
            Top(at).pos = start;
        else
            Top(at).controls.pop_back();
    } else {
        f.controls.pop_back();
    }
}

// Called from Next with pushed_ empty, so reading operands starts right after the directive. A
// token left in pushed_ by an operand's lookahead is returned by Next before anything else.
bool Parser::Directive(const Token& t) {
    const std::string& d = t.text;
    using C = Frame::Control;
    const auto push = [&](C::Type type, size_t start = 0) {
        C c;
        c.type = type;
        c.start = start;
        // The line is kept for the message about a missing #end.
        c.line = t.line;
        Top(t).controls.push_back(c);
    };
    if (d == "version") {
        Float();
        if (!DirectiveAhead(frames_, tokens_, pushed_) && IsSymbol(";")) Next();
    } else if (d == "include") {
        // Read the name without looking past it: the included tokens come next.
        Token raw = RawNext();
        std::string name = raw.text;
        if (raw.kind != TokenKind::String) {
            Back(raw);
            Value v = Expression();
            if (v.kind != Value::Kind::String) Fail(t, "#include needs a file name");
            name = v.s;
            // A token looked at beyond the expression would be returned before the included file,
            // although it belongs after it, so such an #include is refused.
            if (!pushed_.empty()) Fail(t, "#include needs a file name alone");
        }
        Include(t, name);
    } else if (d == "declare" || d == "local") {
        Declare(t, d == "local");
    } else if (d == "undef") {
        Token name = RawNext();
        for (auto& scope : scopes_) scope.erase(name.text);
    } else if (d == "if" || d == "ifdef" || d == "ifndef") {
        bool yes;
        if (d == "if") {
            yes = Condition().f != 0;
        } else {
            Expect("(");
            // Read raw so that the name of a macro is tested and not called.
            Token name = RawNext();
            while (!IsSymbol(")")) Next();
            Expect(")");
            // One comparison serves both forms: #ifdef wants found to be true, #ifndef wants it to
            // be false.
            yes = (Lookup(name.text) != nullptr) == (d == "ifdef");
        }
        // Moves along the chain until a branch is taken. Reaching the #end means no branch
        // applied, and since nothing was pushed yet, nothing has to be closed. An #else needs no
        // test, and an #elseif has its condition evaluated only when the branches before it
        // failed.
        while (!yes) {
            Token found;
            SkipTo({"else", "elseif"}, found);
            if (found.text == "end") return true;
            if (found.text == "else") break;
            yes = Condition().f != 0;
        }
        push(C::If);
    } else if (d == "else" || d == "elseif") {
        // Met while reading on from a branch that was taken, so the remaining branches are
        // skipped. SkipTo gets no stops and runs to the #end; as that #end is consumed here and
        // will not reach EndDirective, the control is popped here too.
        if (Top(t).controls.empty()) Fail(t, "#" + d + " without #if");
        Token found;
        SkipTo({}, found);
        Top(t).controls.pop_back();
    } else if (d == "switch") {
        Expect("(");
        const Value v = Expression();
        Expect(")");
        // Pushed before the search so that the control is in place whichever label matches, and
        // the #end of the chosen part finds it. If the search meets the #end first, the control is
        // taken off again.
        push(C::Switch);
        for (;;) {
            Token found;
            // Labels of a nested #switch are hidden by SkipTo's depth count. For a value of 3,
            // "#case (1)" is passed, and "#range (2, 5)" matches because both bounds are included.
            // An #else matches without a test.
            SkipTo({"case", "range", "else"}, found);
            if (found.text == "end") {
                Top(t).controls.pop_back();
                return true;
            }
            if (found.text == "else") return true;
            Expect("(");
            const double a = Float();
            bool match;
            if (found.text == "range") {
                Expect(",");
                const double b = Float();
                match = v.f >= a && v.f <= b;
            } else {
                match = v.f == a;
            }
            Expect(")");
            if (match) return true;
        }
    } else if (d == "case" || d == "range") {
        // Reached from the case before it: the cases run on into this one.
        Expect("(");
        Float();
        if (d == "range") {
            Expect(",");
            Float();
        }
        Expect(")");
    } else if (d == "break") {
        Frame& f = Top(t);
        if (f.controls.empty()) Fail(t, "#break outside a #switch or loop");
        Token found;
        f.controls.pop_back();
        // Skip to the #end of the innermost switch or loop, past closed #if blocks.
        for (;;) {
            SkipTo({}, found);
            break;
        }
        while (!Top(t).controls.empty() && Top(t).controls.back().type == C::If) {
            Top(t).controls.pop_back();
            SkipTo({}, found);
        }
        if (!Top(t).controls.empty()) {
            // The #end reached closes the switch or loop itself.
        }
    } else if (d == "while") {
        // Taken before the condition is read, because EndDirective returns here to evaluate it
        // again.
        const size_t start = Top(t).pos;
        if (Condition().f != 0) {
            push(C::While, start);
            Top(t).controls.back().rounds = 0;
        } else {
            Token found;
            SkipTo({}, found);
        }
    } else if (d == "for") {
        Expect("(");
        Token name = RawNext();
        Expect(",");
        const double first = Float();
        Expect(",");
        const double last = Float();
        double step = 1;
        if (IsSymbol(",")) {
            Next();
            step = Float();
        }
        Expect(")");
        if (step == 0) Fail(t, "the #for loop's step is 0: it would not end");
        // Assigned even if the loop runs no round, so the variable exists afterwards with its
        // first value.
        Assign(name.text, FloatValue(first), false, t.file);
        if ((step > 0 && first <= last) || (step < 0 && first >= last)) {
            // Unlike #while, the start is the first token of the body: the bounds and step are
            // evaluated once and kept in the control.
            push(C::For, Top(t).pos);
            C& c = Top(t).controls.back();
            c.variable = name.text;
            c.last = last;
            c.step = step;
        } else {
            Token found;
            SkipTo({}, found);
        }
    } else if (d == "macro") {
        DefineMacro(t);
    } else if (d == "end") {
        EndDirective(t);
    } else if (d == "debug" || d == "warning") {
        // The message is read so that its tokens do not end up in the scene, and then dropped.
        Expression();
    } else if (d == "error") {
        Value v = Expression();
        Fail(t, "the scene stops with its own #error: " + v.s);
    } else if (d == "default") {
        SkipBlock();
    } else if (d == "fopen" || d == "fclose" || d == "read" || d == "write") {
        Report(t, "#" + d + " left out: the importer reads and writes no files for a scene");
        if (d == "fopen") {
            RawNext();
            RawNext();
            RawNext();
        } else if (d == "fclose") {
            RawNext();
        } else {
            // The operands are passed over raw, by counting parentheses, so that names in them are
            // neither expanded nor required to exist. The test for the end of the input is what
            // stops the loop when a parenthesis is missing, as RawNext would return the end token
            // forever.
            Expect("(");
            int depth = 1;
            while (depth > 0) {
                Token x = RawNext();
                if (x.kind == TokenKind::End) Fail(t, "the #" + d + " here is not closed");
                if (x.text == "(") ++depth;
                if (x.text == ")") --depth;
            }
        }
    } else {
        Report(t, "#" + d + " left out: the importer cannot evaluate it");
    }
    return true;
}

// Expressions ---------------------------------------------------------------------------------

Value Parser::Condition() {
    Expect("(");
    const int saved = parens_;
    parens_ = 1;
    Value v = Expression();
    parens_ = saved;
    Expect(")");
    if (v.kind == Value::Kind::Vector) v = FloatValue(v.v[0]);
    if (v.kind != Value::Kind::Float) {
        Token at = Peek();
        Fail(at, "the condition is not a number");
    }
    return v;
}

Value Parser::Expression() { return Ternary(); }

// The token is peeked first so that a fault points at the start of the expression, not behind it.
// A vector gives its first part, so <4, 5, 6> reads as 4. An undeclared name arrives as a None
// value with its name set, which allows the clearer message.
double Parser::Float() {
    Token at = Peek();
    Value v = Expression();
    if (v.kind == Value::Kind::Float) return v.f;
    if (v.kind == Value::Kind::Vector) return v.v[0];
    if (v.kind == Value::Kind::None && !v.name.empty()) Fail(at, v.name + " is not declared");
    Fail(at, "a number expected");
}

Point Parser::Vector3() {
    Token at = Peek();
    Value v = Expression();
    // A single number stands for all three parts, so 2 becomes <2, 2, 2>. The third part of a
    // two-part vector is taken as 0 and not from its array, because arithmetic with a number can
    // leave something there.
    if (v.kind == Value::Kind::Float) return {v.f, v.f, v.f};
    if (v.kind == Value::Kind::Vector) return {v.v[0], v.v[1], v.size > 2 ? v.v[2] : 0};
    if (v.kind == Value::Kind::None && !v.name.empty()) Fail(at, v.name + " is not declared");
    Fail(at, "a vector expected");
}

namespace {

struct OperatorAhead {
    std::string op;
};

}  // namespace

static bool Op(Parser& p, const std::vector<Parser::Frame>& frames,
               const std::vector<std::vector<Token>>& tokens, const std::vector<Token>& pushed,
               const std::string& symbol) {
    // Lets an expression end in front of a directive. Without this test, looking for an operator
    // after the value in a declaration would run the following directive before the value is
    // stored.
    if (DirectiveAhead(frames, tokens, pushed)) return false;
    return p.IsSymbol(symbol);
}

Value Parser::Ternary() {
    Value c = AndOr();
    if (Op(*this, frames_, tokens_, pushed_, "?")) {
        Next();
        // Both branches are read and evaluated, since that is the only way past their tokens. A
        // rand() in the branch not chosen still advances its stream, and a fault in it still stops
        // the import.
        Value a = Ternary();
        Expect(":");
        Value b = Ternary();
        return (c.kind == Value::Kind::Float ? c.f : c.v[0]) != 0 ? a : b;
    }
    return c;
}

static double AsFloat(Parser& p, const Value& v) {
    if (v.kind == Value::Kind::Float) return v.f;
    if (v.kind == Value::Kind::Vector) return v.v[0];
    Token at = p.Peek();
    if (v.kind == Value::Kind::None && !v.name.empty()) p.Fail(at, v.name + " is not declared");
    p.Fail(at, (v.name.empty() ? std::string("a value") : v.name) + " is not a number");
}

// & and | have equal rank and group from the left: 1 | 0 & 0 is (1 | 0) & 0, which is 0. The right
// side is read in any case, but it has to be a number only if the left side does not settle the
// result.
Value Parser::AndOr() {
    Value l = Comparison();
    for (;;) {
        if (Op(*this, frames_, tokens_, pushed_, "&")) {
            Next();
            Value r = Comparison();
            l = FloatValue(AsFloat(*this, l) != 0 && AsFloat(*this, r) != 0);
        } else if (Op(*this, frames_, tokens_, pushed_, "|")) {
            Next();
            Value r = Comparison();
            l = FloatValue(AsFloat(*this, l) != 0 || AsFloat(*this, r) != 0);
        } else {
            return l;
        }
    }
}

Value Parser::Comparison() {
    Value l = Sum();
    for (;;) {
        // IsSymbol compares the whole token, so at most one of these can match and their order
        // does not matter.
        std::string op;
        for (const char* s : {"=", "!=", "<=", ">=", "<", ">"})
            if (Op(*this, frames_, tokens_, pushed_, s)) op = s;
        if (op.empty()) return l;
        // Inside a vector's angle brackets, '>' closes it; and a declaration's value may be
        // followed by the next statement's '<'.
        // '<' outside parentheses may open the next vector; '>' inside a vector closes it.
        if (parens_ == 0 && (op == "<" || inVector_)) return l;
        Next();
        Value r = Sum();
        const double a = AsFloat(*this, l), b = AsFloat(*this, r);
        bool res = op == "="    ? a == b
                   : op == "!=" ? a != b
                   : op == "<"  ? a < b
                   : op == "<=" ? a <= b
                   : op == ">"  ? a > b
                                : a >= b;
        // The result is a number that may be compared again: 3 > 2 > 1 is (3 > 2) > 1, that is 1 >
        // 1, and gives 0.
        l = FloatValue(res);
    }
}

static Value Combine(Parser& p, const Value& a, const Value& b, char op) {
    // An undeclared name first causes a fault here when it is used in arithmetic, so the message
    // tells it apart from a declared value of the wrong kind.
    if (!Numeric(a) || !Numeric(b)) {
        Token at = p.Peek();
        const Value& bad = Numeric(a) ? b : a;
        p.Fail(at, (bad.name.empty()
                        ? std::string("a value that is not a number")
                        : bad.name + (bad.kind == Value::Kind::None ? " is not declared"
                                                                    : " is not a number")) +
                       "");
    }
    const auto f = [op](double x, double y) {
        switch (op) {
            case '+':
                return x + y;
            case '-':
                return x - y;
            case '*':
                return x * y;
            default:
                // Division by zero does not stop the import: 0 / 0 gives 0, and 5 / 0 gives 5e300,
                // a huge value with the sign of the dividend.
                return y == 0 ? (x == 0 ? 0.0 : x / 1e-300) : x / y;
        }
    };
    if (a.kind == Value::Kind::Float && b.kind == Value::Kind::Float)
        return FloatValue(f(a.f, b.f));
    // The longer vector sets the size; parts the shorter one lacks are 0 if nothing was written
    // there.
    const int size = std::max(a.kind == Value::Kind::Vector ? a.size : 0,
                              b.kind == Value::Kind::Vector ? b.size : 0);
    std::array<double, 5> r{};
    // All five places are computed whatever the size. <1, 2> + 1 has size 2 but holds {2, 3, 1, 1,
    // 1}, so code that reads places past the size has to check it. The result carries no name: a
    // scaled colour is no longer the declared one.
    for (int i = 0; i < 5; ++i) {
        const double x = a.kind == Value::Kind::Float ? a.f : a.v[static_cast<size_t>(i)];
        const double y = b.kind == Value::Kind::Float ? b.f : b.v[static_cast<size_t>(i)];
        r[static_cast<size_t>(i)] = f(x, y);
    }
    return VectorValue(r, size, a.color || b.color);
}

// Groups from the left, so 7 - 2 - 1 is 4. Product reads the right side, which makes * and / bind
// tighter.
Value Parser::Sum() {
    Value l = Product();
    for (;;) {
        if (Op(*this, frames_, tokens_, pushed_, "+")) {
            Next();
            l = Combine(*this, l, Product(), '+');
        } else if (Op(*this, frames_, tokens_, pushed_, "-")) {
            Next();
            l = Combine(*this, l, Product(), '-');
        } else {
            return l;
        }
    }
}

Value Parser::Product() {
    Value l = Unary();
    for (;;) {
        if (Op(*this, frames_, tokens_, pushed_, "*")) {
            Next();
            l = Combine(*this, l, Unary(), '*');
        } else if (Op(*this, frames_, tokens_, pushed_, "/")) {
            Next();
            l = Combine(*this, l, Unary(), '/');
        } else {
            return l;
        }
    }
}

Value Parser::Unary() {
    // IsSymbol is used here without the directive test, because a value must follow. That lets
    // "#declare A = #if (b) 1 #else 2 #end;" run its #if to find the value.
    if (IsSymbol("-")) {
        Next();
        // Negation is subtraction from 0, which works on each part of a vector and reuses
        // Combine's faults. It binds tighter than *, so -2 * 3 is (-2) * 3.
        return Combine(*this, FloatValue(0), Unary(), '-');
    }
    if (IsSymbol("+")) {
        Next();
        return Unary();
    }
    if (IsSymbol("!")) {
        Next();
        Value v = Unary();
        return FloatValue(AsFloat(*this, v) == 0);
    }
    return Postfix(Primary());
}

// Applies indices and part names as long as they follow, so A[1][0].y works from left to right.
Value Parser::Postfix(Value v) {
    for (;;) {
        if (DirectiveAhead(frames_, tokens_, pushed_)) return v;
        if (v.kind == Value::Kind::Array && IsSymbol("[")) {
            Token at = Next();
            const int i = WholeNumber(Float());
            Expect("]");
            if (!v.array || i < 0 || static_cast<size_t>(i) >= v.array->size())
                Fail(at, "the index " + std::to_string(i) + " of " + v.name + " is out of range");
            // Copied out before v is replaced: v may be the last owner of the array, and assigning
            // the element straight to v could free it while it is being read.
            Value item = (*v.array)[static_cast<size_t>(i)];
            if (item.kind == Value::Kind::None)
                Fail(at, "the element " + std::to_string(i) + " of " + v.name + " has no value");
            v = item;
            continue;
        }
        if (Numeric(v) && IsSymbol(".")) {
            Token dot = Next();
            Token c = Next();
            // Several names share a place: the fourth part is both t and filter. -1 is no index
            // but marks the two names for the grey value, which is a weighted sum of the first
            // three parts.
            static const std::map<std::string, int> parts = {
                {"x", 0},        {"u", 0},     {"red", 0},  {"y", 1}, {"v", 1},
                {"green", 1},    {"z", 2},     {"blue", 2}, {"t", 3}, {"filter", 3},
                {"transmit", 4}, {"gray", -1}, {"grey", -1}};
            auto it = parts.find(c.text);
            if (it == parts.end()) Fail(c, "." + c.text + " is not a part of a vector");
            if (it->second < 0) {
                v = FloatValue(0.297 * v.v[0] + 0.589 * v.v[1] + 0.114 * v.v[2]);
            } else {
                v = FloatValue(v.kind == Value::Kind::Float ? v.f
                                                            : v.v[static_cast<size_t>(it->second)]);
            }
            continue;
        }
        return v;
    }
}

// Reads a colour as an expression, as named parts, or as an expression with parts changed after
// it. The result has five parts and the color flag set.
Value Parser::ColorValue() {
    // color [expression] [red r] [green g] [blue b] [filter f] [transmit t]
    std::array<double, 5> c{};
    std::string name;
    bool standard = false;
    const Token& t = Peek();
    static const std::vector<std::string> parts = {"red", "green", "blue", "filter", "transmit"};
    if (!(t.kind == TokenKind::Word &&
          std::find(parts.begin(), parts.end(), t.text) != parts.end())) {
        Value v = Expression();
        if (v.kind == Value::Kind::Float) {
            // A single number sets red, green and blue and leaves filter and transmit at 0.
            c = {v.f, v.f, v.f, 0, 0};
        } else if (v.kind == Value::Kind::Vector) {
            c = v.v;
            if (!v.color) {
                // For a vector that is not yet a colour, places past its size may hold leftovers
                // of arithmetic with a number. They are cleared so that they do not turn into
                // filter or transmit.
                if (v.size < 4) c[3] = 0;
                if (v.size < 5) c[4] = 0;
            }
        } else if (v.kind == Value::Kind::None && !v.name.empty()) {
            // An undeclared name is returned as it is, with no fault, so the caller can decide
            // what to do with it.
            Value named = v;
            return named;
        } else {
            Fail(t, "a colour expected");
        }
        name = v.name;
        standard = v.standard;
    }
    for (;;) {
        const Token& p = Peek();
        auto it =
            p.kind == TokenKind::Word ? std::find(parts.begin(), parts.end(), p.text) : parts.end();
        if (it == parts.end()) break;
        Next();
        c[static_cast<size_t>(it - parts.begin())] = Float();
        // A colour with a part changed is not the declared one any more, so "color Red filter 0.5"
        // must not keep the name Red.
        name.clear();
    }
    Value v = VectorValue(c, 5, true);
    v.name = name;
    v.standard = standard;
    return v;
}

Value Parser::Primary() {
    Token t = Next();
    if (t.kind == TokenKind::Number) return FloatValue(t.number);
    if (t.kind == TokenKind::String) {
        Value v;
        v.kind = Value::Kind::String;
        v.s = t.text;
        return v;
    }
    if (t.kind == TokenKind::Symbol && t.text == "(") {
        // Inside parentheses comparisons are allowed again, even within a vector. The old value is
        // put back before the closing parenthesis so that what follows is read by the outer rules.
        const int saved = parens_;
        parens_ = 1;
        Value v = Expression();
        parens_ = saved;
        Expect(")");
        return v;
    }
    if (t.kind == TokenKind::Symbol && t.text == "<") {
        const int saved = parens_;
        const bool savedVector = inVector_;
        // Both settings are saved because vectors and parentheses nest in each other. With parens_
        // at 0 and inVector_ set, the first ">" outside parentheses closes this vector.
        parens_ = 0;
        inVector_ = true;
        std::array<double, 5> c{};
        int n = 0;
        for (;;) {
            Value part = Expression();
            if (n >= 5) Fail(t, "a vector has at most five parts");
            c[static_cast<size_t>(n++)] = AsFloat(*this, part);
            // Commas may be missing, but then a sign joins two parts: <1 -2 3> is read as 1 - 2
            // and 3, which makes <-1, 3>. If the input ends here, the next Expression raises the
            // fault that ends the loop.
            if (IsSymbol(",")) Next();
            if (IsSymbol(">")) break;
        }
        parens_ = saved;
        inVector_ = savedVector;
        Expect(">");
        if (n < 2) Fail(t, "a vector needs at least two parts");
        return VectorValue(c, n);
    }
    if (t.kind != TokenKind::Word) Fail(t, "a value expected, not " + Describe(t));
    const std::string& w = t.text;
    // Names with fixed values. The clock and frame entries describe a single still picture, so a
    // scene that depends on the clock is read as it is at clock 0.
    static const std::map<std::string, Value> constants = {
        {"x", VectorValue({1, 0, 0, 0, 0}, 3)},
        {"y", VectorValue({0, 1, 0, 0, 0}, 3)},
        {"z", VectorValue({0, 0, 1, 0, 0}, 3)},
        {"t", VectorValue({0, 0, 0, 1, 0}, 4)},
        {"u", VectorValue({1, 0, 0, 0, 0}, 2)},
        {"v", VectorValue({0, 1, 0, 0, 0}, 2)},
        {"pi", FloatValue(3.14159265358979323846)},
        {"tau", FloatValue(6.28318530717958647692)},
        {"true", FloatValue(1)},
        {"yes", FloatValue(1)},
        {"on", FloatValue(1)},
        {"false", FloatValue(0)},
        {"no", FloatValue(0)},
        {"off", FloatValue(0)},
        {"clock", FloatValue(0)},
        {"clock_delta", FloatValue(1)},
        {"clock_on", FloatValue(0)},
        {"initial_clock", FloatValue(0)},
        {"final_clock", FloatValue(1)},
        {"initial_frame", FloatValue(1)},
        {"final_frame", FloatValue(1)},
        {"frame_number", FloatValue(0)},
        {"image_width", FloatValue(320)},
        {"image_height", FloatValue(240)},
        {"version", FloatValue(3.7)},
        {"now", FloatValue(0)},
        {"max_trace_level", FloatValue(5)}};
    // The scene's own identifiers come before the built-in names, so a macro parameter called x or
    // t hides the constant inside that macro.
    if (const Value* v = Lookup(w)) {
        // A function or spline can be passed on by name; only using it with parentheses is
        // refused.
        if (v->kind == Value::Kind::Other && Ahead("("))
            Fail(t, "the " + v->otherWhat + " " + w + " cannot be evaluated by the importer");
        return *v;
    }
    if (auto it = constants.find(w); it != constants.end()) return it->second;
    if (w == "rgb" || w == "rgbf" || w == "rgbt" || w == "rgbft" || w == "srgb" || w == "srgbf" ||
        w == "srgbt" || w == "srgbft") {
        // Only a Unary is read, so in "rgb <1, 0, 0> * 0.5" the colour is made first and then
        // scaled by Product, and it stays a colour.
        Value v = Unary();
        std::array<double, 5> c{};
        if (v.kind == Value::Kind::Float) {
            // A number fills filter or transmit only when the keyword has that letter: "rgbt 0.5"
            // becomes {0.5, 0.5, 0.5, 0, 0.5}.
            c = {v.f, v.f, v.f, w.find('f') != std::string::npos ? v.f : 0,
                 w.back() == 't' ? v.f : 0};
        } else if (v.kind == Value::Kind::Vector) {
            c = {v.v[0], v.v[1], v.v[2], 0, 0};
            const bool f = w.find("f") != std::string::npos;
            const bool tr = w.back() == 't';
            // The fourth part is filter unless the keyword has a t and no f. "rgbt <1, 0, 0, 0.4>"
            // therefore puts 0.4 into the fifth place, transmit, and leaves filter at 0.
            if (f && tr) {
                c[3] = v.v[3];
                c[4] = v.v[4];
            } else if (f) {
                c[3] = v.v[3];
            } else if (tr) {
                c[4] = v.v[3];
            }
        } else {
            Fail(t, w + " needs a vector");
        }
        // The s forms give sRGB values, which are made linear here; 0.5 becomes about 0.214.
        // Filter and transmit are not converted.
        if (w[0] == 's')
            for (size_t i = 0; i < 3; ++i)
                c[i] = c[i] <= 0.04045 ? c[i] / 12.92 : std::pow((c[i] + 0.055) / 1.055, 2.4);
        return VectorValue(c, 5, true);
    }
    if (w == "color" || w == "colour") return ColorValue();
    if (w == "red" || w == "green" || w == "blue" || w == "filter" || w == "transmit") {
        // The word is given back because ColorValue needs to see it to know which part comes
        // first.
        Back(t);
        return ColorValue();
    }
    if (Ahead("(")) return CallFunction(t);
    // An unknown name is not a fault yet. It becomes a None value that carries its name, and
    // whoever needs a number, vector or colour can report it as undeclared.
    Value undeclared;
    undeclared.kind = Value::Kind::None;
    undeclared.name = w;
    return undeclared;
}

Value Parser::CallFunction(const Token& name) {
    const std::string& f = name.text;
    Expect("(");
    if (f == "defined") {
        // Read raw, since evaluating the name would call it if it is a macro. For the same reason
        // defined() is handled before the arguments are read.
        Token id = RawNext();
        Expect(")");
        return FloatValue(Lookup(id.text) != nullptr);
    }
    std::vector<Value> args;
    if (!IsSymbol(")")) {
        for (;;) {
            const int saved = parens_;
            // Arguments may contain comparisons, even for a call inside a vector, where they would
            // otherwise end at ">".
            parens_ = 1;
            args.push_back(Expression());
            parens_ = saved;
            if (IsSymbol(",")) {
                Next();
                continue;
            }
            break;
        }
    }
    Expect(")");
    // Arguments are checked on use, not in advance, so a missing one causes a fault at the first
    // access, and additional ones are ignored by functions that do not read them.
    const auto n = [&](size_t i) {
        if (i >= args.size()) Fail(name, f + " needs more arguments");
        return AsFloat(*this, args[i]);
    };
    const auto vec = [&](size_t i) -> Point {
        if (i >= args.size()) Fail(name, f + " needs more arguments");
        const Value& v = args[i];
        if (v.kind == Value::Kind::Float) return {v.f, v.f, v.f};
        if (v.kind != Value::Kind::Vector) Fail(name, f + " needs a vector");
        return {v.v[0], v.v[1], v.v[2]};
    };
    const auto vecValue = [](const Point& p) { return VectorValue({p[0], p[1], p[2], 0, 0}, 3); };
    using F1 = double (*)(double);
    static const std::map<std::string, F1> one = {
        {"sin", [](double a) { return std::sin(a); }},
        {"cos", [](double a) { return std::cos(a); }},
        {"tan", [](double a) { return std::tan(a); }},
        {"asin", [](double a) { return std::asin(a); }},
        {"acos", [](double a) { return std::acos(a); }},
        {"atan", [](double a) { return std::atan(a); }},
        {"sinh", [](double a) { return std::sinh(a); }},
        {"cosh", [](double a) { return std::cosh(a); }},
        {"tanh", [](double a) { return std::tanh(a); }},
        {"asinh", [](double a) { return std::asinh(a); }},
        {"acosh", [](double a) { return std::acosh(a); }},
        {"atanh", [](double a) { return std::atanh(a); }},
        {"sqrt", [](double a) { return std::sqrt(a); }},
        {"abs", [](double a) { return std::fabs(a); }},
        {"exp", [](double a) { return std::exp(a); }},
        {"ln", [](double a) { return std::log(a); }},
        {"log", [](double a) { return std::log10(a); }},
        {"ceil", [](double a) { return std::ceil(a); }},
        {"floor", [](double a) { return std::floor(a); }},
        {"int", [](double a) { return std::trunc(a); }},
        {"radians", [](double a) { return a * 3.14159265358979323846 / 180; }},
        {"degrees", [](double a) { return a * 180 / 3.14159265358979323846; }},
    };
    if (auto it = one.find(f); it != one.end()) {
        // These functions work on a vector part by part: sqrt(<4, 9, 16>) is <2, 3, 4>.
        if (!args.empty() && args[0].kind == Value::Kind::Vector) {
            Value v = args[0];
            for (double& c : v.v) c = it->second(c);
            return v;
        }
        return FloatValue(it->second(n(0)));
    }
    if (f == "atan2") return FloatValue(std::atan2(n(0), n(1)));
    if (f == "pow") return FloatValue(std::pow(n(0), n(1)));
    // A divisor of 0 gives 0 in both mod and div, so no infinite or undefined result gets into the
    // scene from there. div cuts towards zero: div(-7, 2) is -3.
    if (f == "mod") return FloatValue(n(1) == 0 ? 0 : std::fmod(n(0), n(1)));
    if (f == "div") return FloatValue(n(1) == 0 ? 0 : std::trunc(n(0) / n(1)));
    if (f == "min" || f == "max") {
        double r = n(0);
        for (size_t i = 1; i < args.size(); ++i)
            r = f == "min" ? std::min(r, n(i)) : std::max(r, n(i));
        return FloatValue(r);
    }
    if (f == "select") {
        const double c = n(0);
        if (args.size() >= 4) return c < 0 ? args[1] : c == 0 ? args[2] : args[3];
        return c < 0 ? args[1] : args[2];
    }
    if (f == "vlength") {
        const Point a = vec(0);
        return FloatValue(std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]));
    }
    if (f == "vnormalize") {
        const Point a = vec(0);
        const double l = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        // A vector of length 0 has no direction and is returned unchanged, which avoids dividing
        // by 0.
        return vecValue(l == 0 ? a : Point{a[0] / l, a[1] / l, a[2] / l});
    }
    if (f == "vdot") {
        const Point a = vec(0), b = vec(1);
        return FloatValue(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
    }
    if (f == "vcross") {
        const Point a = vec(0), b = vec(1);
        return vecValue(
            {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]});
    }
    if (f == "vrotate") return vecValue(Rotation(vec(1)).Apply(vec(0)));
    // Turns p about the axis a by an angle in degrees, using Rodrigues' formula with k as the unit
    // axis, d as its dot product with p and cr as the cross product k x p. For p = <1, 0, 0>, axis
    // z and 90 degrees, cr is <0, 1, 0> and so is the result, up to rounding. A zero axis leaves p
    // as it is.
    if (f == "vaxis_rotate") {
        const Point p = vec(0), a = vec(1);
        const double angle = n(2) * 3.14159265358979323846 / 180;
        const double l = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        if (l == 0) return vecValue(p);
        const Point k{a[0] / l, a[1] / l, a[2] / l};
        const double c = std::cos(angle), s = std::sin(angle);
        const double d = k[0] * p[0] + k[1] * p[1] + k[2] * p[2];
        const Point cr{k[1] * p[2] - k[2] * p[1], k[2] * p[0] - k[0] * p[2],
                       k[0] * p[1] - k[1] * p[0]};
        Point r;
        for (size_t i = 0; i < 3; ++i) r[i] = p[i] * c + cr[i] * s + k[i] * d * (1 - c);
        return vecValue(r);
    }
    // The seed is just the rounded-down number, and rand uses it as the key of its stream:
    // seed(3.7) and seed(3) share one.
    if (f == "seed") return FloatValue(std::floor(n(0)));
    if (f == "rand") {
        // A stream per seed value, the same on every run.
        static thread_local std::map<double, unsigned long long> streams;
        unsigned long long& s = streams[n(0)];
        // 0 marks a stream not started yet, as operator[] creates it. Adding 1 keeps the start
        // value for seed 0 from being 0 itself.
        if (s == 0) s = static_cast<unsigned long long>(std::fabs(n(0))) * 2654435761ull + 1;
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        // The shift keeps the upper 53 bits, as many as a double holds exactly, and the divisor is
        // 2 to the 53rd, so the result is at least 0 and below 1.
        return FloatValue(static_cast<double>(s >> 11) / 9007199254740992.0);
    }
    if (f == "strlen") {
        if (args.empty() || args[0].kind != Value::Kind::String)
            Fail(name, "strlen needs a string");
        return FloatValue(static_cast<double>(args[0].s.size()));
    }
    if (f == "str" || f == "concat" || f == "chr" || f == "substr" || f == "strupr" ||
        f == "strlwr" || f == "vstr") {
        Value s;
        s.kind = Value::Kind::String;
        if (f == "str") {
            s.s = NumberText(n(0));
        } else if (f == "chr") {
            s.s = std::string(1, static_cast<char>(n(0)));
        } else if (f == "concat") {
            for (const Value& a : args)
                s.s += a.kind == Value::Kind::String ? a.s : NumberText(AsFloat(*this, a));
        } else if (!args.empty() && args[0].kind == Value::Kind::String) {
            s.s = args[0].s;
            if (f == "substr") {
                // The scene counts characters from 1: substr("abcdef", 2, 3) has from = 1 and len
                // = 3 and gives "bcd". A start below 1 is taken as 1, and a start past the end
                // gives an empty string, where std::string::substr would throw.
                const auto from = static_cast<size_t>(std::max(1.0, n(1))) - 1;
                const auto len = static_cast<size_t>(std::max(0.0, n(2)));
                s.s = from < s.s.size() ? s.s.substr(from, len) : std::string();
            }
        }
        return s;
    }
    if (f == "asc")
        return FloatValue(
            args.empty() || args[0].s.empty() ? 0 : static_cast<unsigned char>(args[0].s[0]));
    if (f == "val") return FloatValue(args.empty() ? 0 : NumberValue(args[0].s));
    if (f == "file_exists") return FloatValue(!args.empty() && Exists(SceneDir() + args[0].s));
    if (f == "dimension_size" || f == "dimensions") {
        if (args.empty() || args[0].kind != Value::Kind::Array || !args[0].array)
            Fail(name, f + " needs an array");
        return FloatValue(f == "dimensions" ? 1 : static_cast<double>(args[0].array->size()));
    }
    if (f == "bitwise_and" || f == "bitwise_or" || f == "bitwise_xor") {
        auto r = static_cast<long long>(n(0));
        for (size_t i = 1; i < args.size(); ++i) {
            const auto b = static_cast<long long>(n(i));
            r = f == "bitwise_and" ? (r & b) : f == "bitwise_or" ? (r | b) : (r ^ b);
        }
        return FloatValue(static_cast<double>(r));
    }
    const Value* fn = Lookup(f);
    if (fn && fn->kind == Value::Kind::Other)
        Fail(name, "the " + fn->otherWhat + " " + f + " cannot be evaluated by the importer");
    Fail(name, f + "() is not a function the importer knows");
}

// Chooses by the first word. Blocks and arrays are read here; anything else, including a declared
// name, goes to Expression.
Value Parser::AnyValue() {
    // A copy, because Peek's reference ends with the first Next, while the token is still needed
    // for keywords and messages.
    const Token t = Peek();
    if (t.kind == TokenKind::Word) {
        const std::string& w = t.text;
        if (IsObjectKeyword(w)) {
            Next();
            Value v;
            // Counts how deep the parser is inside objects read as values. It has to return to its
            // old number on every way out, so the handler below lowers it before passing the
            // exception on.
            ++declaring_;
            std::optional<Node> node;
            try {
                node = Object(t);
            } catch (...) {
                --declaring_;
                throw;
            }
            --declaring_;
            if (node) {
                v.kind = Value::Kind::Object;
                v.object = std::make_shared<Node>(std::move(*node));
            } else {
                // With no node made, the value still records the keyword, so the declared name
                // exists and later messages can say what it is.
                v.kind = Value::Kind::Other;
                v.otherWhat = w;
            }
            return v;
        }
        if (w == "texture" || w == "pigment") {
            Next();
            Value v;
            v.kind = w == "texture" ? Value::Kind::Texture : Value::Kind::Pigment;
            Texture tex = TextureBlock(t);
            // Layers of a texture follow one another.
            while (w == "texture" && !DirectiveAhead(frames_, tokens_, pushed_) &&
                   IsWord("texture")) {
                const Token layer = Next();
                // Read for its tokens only. If it were left in the stream, the extra layer would
                // be taken for the next statement.
                TextureBlock(layer);
                tex.leftOut.push_back(
                    Note{layer.file, layer.line,
                         "the layered texture left out: an entry holds one texture"});
            }
            v.texture = std::make_shared<Texture>(std::move(tex));
            return v;
        }
        if (w == "transform") {
            Next();
            Value v;
            v.kind = Value::Kind::Transform;
            v.transform = std::make_shared<Affine>(TransformBlock());
            return v;
        }
        if (w == "function") {
            Next();
            // Parameters and body are passed over, not evaluated. Only the fact that this is a
            // function is kept, which is enough for Primary to refuse a call by name.
            if (IsSymbol("(")) {
                while (!IsSymbol(")")) {
                    if (Peek().kind == TokenKind::End) Fail(t, "the function here is not closed");
                    Next();
                }
                Next();
            }
            if (IsSymbol("{")) SkipBlock();
            Value v;
            v.kind = Value::Kind::Other;
            v.otherWhat = "function";
            return v;
        }
        if (w == "array") {
            Next();
            std::vector<int> sizes;
            bool open = false;  // array[..] takes its size from its values
            while (Ahead("[")) {
                Next();
                if (IsSymbol(".")) {
                    Next();
                    Expect(".");
                    open = true;
                    sizes.push_back(0);
                } else {
                    sizes.push_back(WholeNumber(Float()));
                }
                Expect("]");
            }
            if (sizes.empty()) Fail(t, "an array needs its size");
            // WholeNumber gives -1 for a size that is not finite, so the lower bound catches that
            // as well. The limit applies to each dimension.
            for (int s : sizes)
                if (s < 0 || s > 1'000'000)
                    Fail(t,
                         "an array of " + std::to_string(s) + " elements is too large to import");
            // Builds one level per size, with the innermost elements left as None. Sizes {2, 3}
            // make an outer array of two arrays with three empty elements each.
            std::function<Value(size_t)> make = [&](size_t level) {
                Value v;
                v.kind = Value::Kind::Array;
                v.array = std::make_shared<std::vector<Value>>(static_cast<size_t>(sizes[level]));
                if (level + 1 < sizes.size())
                    for (Value& e : *v.array) e = make(level + 1);
                return v;
            };
            Value v = make(0);
            if (Ahead("{")) {
                // Follows the structure made above: an element that is an array expects braces of
                // its own, any other takes a value. array[2][2] {{1, 2}, {3, 4}} calls fill once
                // for the outer level and once for each row. Elements given no value stay None,
                // and Postfix reports them when they are read.
                std::function<void(Value&)> fill = [&](Value& a) {
                    Expect("{");
                    size_t i = 0;
                    while (!IsSymbol("}")) {
                        // An open array grows by one before each value, so the check for too many
                        // values below does not apply to it.
                        if (open && i >= a.array->size()) a.array->emplace_back();
                        if (i >= a.array->size())
                            Fail(t, "the array has more values than its size");
                        Value& slot = (*a.array)[i++];
                        if (slot.kind == Value::Kind::Array) {
                            fill(slot);
                        } else {
                            slot = AnyValue();
                        }
                        if (IsSymbol(",")) Next();
                    }
                    Expect("}");
                };
                fill(v);
            }
            return v;
        }
        // Blocks whose contents are not kept when they are declared. They are passed over as a
        // whole, and the value remembers the keyword; finish alone gets a kind of its own.
        static const std::vector<std::string> blocks = {
            "finish",      "normal",           "interior",   "material",
            "media",       "density",          "camera",     "color_map",
            "colour_map",  "pigment_map",      "normal_map", "slope_map",
            "texture_map", "density_map",      "spline",     "light_group",
            "photons",     "radiosity",        "fog",        "rainbow",
            "sky_sphere",  "interior_texture", "background", "global_settings",
            "warp"};
        if (std::find(blocks.begin(), blocks.end(), w) != blocks.end()) {
            Next();
            if (w == "spline" || w == "camera") {
                if (IsSymbol("{")) SkipBlock();
            } else {
                SkipBlock();
            }
            Value v;
            v.kind = w == "finish" ? Value::Kind::Finish : Value::Kind::Other;
            v.otherWhat = w;
            return v;
        }
    }
    return Expression();
}

}  // namespace vexlor::pov
