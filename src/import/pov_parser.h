#pragma once
// The evaluator of the scene language: directives, identifiers, expressions and macros are
// worked out as the tokens are read, and the objects they make are collected as a tree.

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "import/pov_scene.h"
#include "import/pov_tokens.h"

namespace vexlor::pov {

struct Macro;

struct Value {
    enum class Kind {
        None,
        Float,
        Vector,
        String,
        Object,
        Texture,
        Pigment,
        Finish,
        Transform,
        Macro,
        Array,
        Other
    };
    Kind kind = Kind::None;
    double f = 0;
    std::array<double, 5> v{};  // a vector or colour; filter and transmit last
    int size = 0;               // 2 to 5 for vectors; colours are 5
    bool color = false;
    std::string s;
    std::shared_ptr<const Node> object;
    std::shared_ptr<const Texture> texture;
    std::shared_ptr<const Affine> transform;
    std::shared_ptr<const Macro> macro;
    std::shared_ptr<std::vector<Value>> array;
    std::string otherWhat;  // what an Other value is ("function", "spline")
    // Set when a standard include file declares it: its name is then one POV-Ray knows.
    bool standard = false;
    std::string name;
};

struct Macro {
    std::string name;
    std::vector<std::string> parameters;
    int file = 0;
    size_t body = 0;  // the first token of the body
    size_t end = 0;   // the #end that closes it
};

// A fault that stops the import: the file, line and reason.
struct Fault : std::runtime_error {
    Fault(int file, int line, const std::string& why)
        : std::runtime_error(why), file(file), line(line) {}
    int file;
    int line;
};

struct ParseLimits {
    long long steps = 30'000'000;  // tokens read, loops included
    int loopRounds = 1'000'000;    // rounds of one loop
    int depth = 200;               // nested macros and include files
    size_t triangles = 2'000'000;  // mesh triangles in the whole scene
    size_t nodes = 20'000;         // objects kept; later ones are only counted
    size_t fileBytes = 64u << 20;  // the largest source file read
};

// The camera the scene looks through: the numbers of the camera dialog.
struct SceneCamera {
    bool found = false;
    Point location{0, 0, 0}, lookAt{0, 0, 1}, up{0, 1, 0}, right{1.33, 0, 0}, direction{0, 0, 1};
};

struct ParsedScene {
    SceneCamera camera;
    std::vector<SourceFile> files;
    std::vector<Node> objects;
    std::vector<Note> notes;
    size_t dropped = 0;  // objects past the kept count
};

// A float as an index or a count: rounded down, and -1 when it is not finite or below -1, or
// beyond any size the importer takes, so that no conversion can overflow.
inline int WholeNumber(double v) {
    if (!(v >= -1)) return -1;
    if (v >= 2e9) return 2'000'000'000;
    return static_cast<int>(std::floor(v));
}

class Parser {
  public:
    // includeDir: the folder of POV-Ray's standard include files; empty for none.
    Parser(std::string includeDir, ParseLimits limits);
    // Reads the scene; throws Fault for input that cannot be imported.
    ParsedScene Parse(const std::string& path);

    // The parts below are shared by the reader and the object parser.
    struct Frame {
        int file = 0;
        size_t pos = 0;
        size_t end = 0;
        bool macro = false;
        bool scope = false;  // the frame opened a scope of local identifiers
        struct Control {
            enum Type { If, Switch, While, For, Macro } type = If;
            size_t start = 0;  // a loop's condition
            std::string variable;
            double last = 0, step = 1;
            int rounds = 0;
            int line = 0;
        };
        std::vector<Control> controls;
    };

    const Token& Peek();
    Token Next();
    void Back(const Token& t);
    bool IsSymbol(const std::string& s);
    bool IsWord(const std::string& w);
    void Expect(const std::string& symbol);
    // Commas between values may be left out.
    void Comma();
    // IsSymbol without carrying out a directive that comes next.
    bool Ahead(const std::string& symbol);
    [[noreturn]] void Fail(const Token& at, const std::string& why);
    void Report(const Token& at, const std::string& text);
    void ReportAt(int file, int line, const std::string& text);

    // Expressions.
    Value Expression();
    double Float();
    Point Vector3();
    Value ColorValue();
    Value Condition();
    // Any value that may follow "=" in a declaration or stand as a macro argument.
    Value AnyValue();
    const Value* Lookup(const std::string& name) const;

    // Objects, textures and transformations.
    bool IsObjectKeyword(const std::string& word) const;
    std::optional<Node> Object(const Token& keyword);
    Texture TextureBlock(const Token& keyword);
    Affine TransformBlock();
    Affine MatrixValues();
    void SkipBlock();
    void SkipBlockFrom(const Token& open);
    std::string ColorEntry(const Value& color, const Token& at, std::vector<Note>& notes);

  private:
    friend struct ExpressionParser;
    Token RawNext();
    Frame& Top(const Token& at);
    bool Directive(const Token& t);
    void Include(const Token& at, const std::string& name);
    void Declare(const Token& at, bool local);
    void DefineMacro(const Token& at);
    void CallMacro(const Token& at, const Value& macro);
    void SkipTo(const std::vector<std::string>& stops, Token& found);
    void EndDirective(const Token& at);
    void Assign(const std::string& name, Value v, bool local, int file);
    Value Primary();
    Value Postfix(Value v);
    Value Unary();
    Value Product();
    Value Sum();
    Value Comparison();
    Value AndOr();
    Value Ternary();
    Value CallFunction(const Token& name);
    void Step();
    void TopLevel(ParsedScene& scene);
    void CollectColors(const std::map<std::string, Value>& scope,
                       const std::vector<std::string>& order);
    std::vector<std::pair<std::string, std::array<float, 3>>> colorList_;
    std::vector<Point> meshVertices_;
    // Where the object being read keeps the notes of its parts; none at the top.
    std::vector<Note>* sink_ = nullptr;
    int declaring_ = 0;
    SceneCamera camera_;
    void Camera(const Token& keyword);

    std::string includeDir_;
    ParseLimits limits_;
    std::vector<SourceFile> files_;
    std::vector<std::vector<Token>> tokens_;
    std::vector<bool> standardFile_;
    std::map<std::string, int> fileIndex_;
    std::vector<Frame> frames_;
    std::vector<std::map<std::string, Value>> scopes_;
    std::vector<Token> pushed_;
    std::vector<Note> notes_;
    long long steps_ = 0;
    // Where the stack stood when the parse began: any nesting (parentheses, unary signs,
    // objects, directives read inside expressions) is refused before it can use up the stack.
    std::uintptr_t stackBase_ = 0;
    void CheckStack(const Token& at);
    int parens_ = 0;
    bool inVector_ = false;  // comparisons are read only inside parentheses, not inside < >
    std::string sceneDir_;
    size_t triangles_ = 0;
    Token end_;

    friend class ObjectReader;

  public:
    size_t& TriangleCount() { return triangles_; }
    const ParseLimits& Limits() const { return limits_; }
    const std::vector<SourceFile>& Files() const { return files_; }
    std::string FileOf(int file) const { return files_[static_cast<size_t>(file)].path; }
    std::string SceneDir() const { return sceneDir_; }
};

}  // namespace vexlor::pov
