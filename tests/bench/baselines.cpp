/*
 * Exports, sums and draws triangle files with as little work as possible. ReadAll loads a text
 * whole and ForEachNumber takes it apart; the union and polygon exports write each number as it is
 * parsed, while the mesh export and the pictures first collect floats with ReadTriangles. For
 * pictures Segments then projects the triangles to lines. Text output grows in one string through
 * Append and goes out in a single WriteAll.
 */
#include "bench/baselines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace vexlor::bench {

namespace {

// Succeeds only if a single read brings the whole file; a shorter one counts as failure. An empty
// file succeeds with an empty text.
bool ReadAll(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (ok) {
        text.resize(static_cast<size_t>(st.st_size));
        ok = ::read(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }
    ::close(fd);
    return ok;
}

bool WriteAll(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // close stands first in the condition so that the descriptor is released even after a failed
    // write; its own error counts too.
    return ::close(fd) == 0 && ok;
}

bool IsSeparator(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == ','; }

// Calls take(value) for every number of the text.
template <typename Take>
void ForEachNumber(const std::string& text, Take take) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        while (p < end && IsSeparator(*p)) ++p;
        if (p == end) break;
        if (*p == '-') {
            double v = 0;
            p = std::from_chars(p + 1, end, v).ptr;
            take(static_cast<float>(-v));
        } else {
            // v stays 0 when from_chars finds no number, so a word such as "abc" is passed on as
            // 0. The loop after the branches skips the rest of the word, which keeps the scan
            // moving.
            double v = 0;
            p = std::from_chars(p, end, v).ptr;
            take(static_cast<float>(v));
        }
        while (p < end && !IsSeparator(*p)) ++p;
    }
}

struct Append {
    std::string& out;
    void operator()(const char* s) const { out += s; }
    void operator()(float v) const {
        // The shortest text that reads back as the same float fits well inside 32 characters, so
        // the error code of to_chars is not looked at.
        char buffer[32];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
    }
};

// Every triangle as nine floats.
std::vector<float> ReadTriangles(const std::string& path) {
    std::string text;
    std::vector<float> values;
    if (!ReadAll(path, text)) return values;
    values.reserve(text.size() / 8);
    ForEachNumber(text, [&](float v) { values.push_back(v); });
    // Drops an unfinished triangle at the end: 20 numbers give 20 / 9 * 9 = 18.
    values.resize(values.size() / 9 * 9);
    return values;
}

// The iso view's rotation (angles .4, .4, 0) and the default window -1..1 on 0..10000.
struct Projector {
    double scale;
    float k[6];
    explicit Projector(double s) : scale(s) {
        // Both turns are by the same angle, so one sine and one cosine serve the whole matrix.
        const float ca = std::cos(0.4f), sa = std::sin(0.4f);
        k[0] = ca;
        k[1] = 0;
        k[2] = sa;
        k[3] = sa * sa;
        k[4] = ca;
        k[5] = -sa * ca;
    }
    QPointF operator()(const float* v) const {
        const float x = k[0] * v[0] + k[1] * v[1] + k[2] * -v[2];
        const float y = k[3] * v[0] + k[4] * v[1] + k[5] * -v[2];
        // -1..1 becomes 0..10000, with y turned to run downwards. The origin lands on 5000.5,
        // which a scale of 0.08 takes to 400.04.
        return {((x + 1) * 5000 + 0.5) * scale, ((1 - y) * 5000 + 0.5) * scale};
    }
};

// Gives three lines a triangle, the last one back to the first corner; an edge shared by two
// triangles is in the list twice.
std::vector<QLineF> Segments(const std::vector<float>& v, double scale) {
    const Projector project{scale};
    std::vector<QLineF> lines;
    lines.reserve(v.size() / 3);
    for (size_t i = 0; i + 9 <= v.size(); i += 9) {
        const QPointF a = project(&v[i]), b = project(&v[i + 3]), c = project(&v[i + 6]);
        lines.emplace_back(a, b);
        lines.emplace_back(b, c);
        lines.emplace_back(c, a);
    }
    return lines;
}

}  // namespace

bool BaselineExportPov(const std::string& triangles, const std::string& out) {
    std::string text, scene;
    if (!ReadAll(triangles, text)) return false;
    scene.reserve(text.size() + text.size() / 3);
    const Append put{scene};
    put("object{\r\n  union {\r\n");
    // k is the number's place in its triangle, 0 to 8: a corner opens at 0, 3 and 6 and closes at
    // 2, 5 and 8, where 8 also ends the triangle.
    int k = 0;
    ForEachNumber(text, [&](float v) {
        if (k == 0) put("   triangle {");
        if (k % 3 == 0) put("<");
        put(v);
        put(k % 3 == 2 ? ">" : " ");
        if (k == 8) put("}\r\n");
        k = (k + 1) % 9;
    });
    put(" }\r\n}\r\n");
    return WriteAll(out, scene);
}

bool BaselineExportPov37(const std::string& triangles, const std::string& out) {
    const std::vector<float> values = ReadTriangles(triangles);
    if (values.empty()) return false;
    // Each corner once, by its three numbers, in the order first met.
    struct Key {
        float x, y, z;
        bool operator==(const Key& o) const { return x == o.x && y == o.y && z == o.z; }
    };
    // Equal keys must hash alike: 0 and -0 compare equal and std::hash gives them one value, so
    // they share a corner. The factors make the order of the coordinates count.
    struct Hash {
        size_t operator()(const Key& k) const {
            const std::hash<float> h;
            return h(k.x) * 31 * 31 + h(k.y) * 31 + h(k.z);
        }
    };
    std::unordered_map<Key, uint32_t, Hash> index;
    std::vector<uint32_t> faces;
    std::vector<Key> corners;
    faces.reserve(values.size() / 3);
    for (size_t i = 0; i + 2 < values.size(); i += 3) {
        const Key k{values[i], values[i + 1], values[i + 2]};
        // The size before the push is the index the new corner will get. Corners A B C A C D give
        // the indexes 0 1 2 0 2 3 and four stored corners.
        const auto [it, added] = index.emplace(k, static_cast<uint32_t>(corners.size()));
        if (added) corners.push_back(k);
        faces.push_back(it->second);
    }
    std::string scene;
    scene.reserve(corners.size() * 40 + faces.size() * 8);
    const Append put{scene};
    const auto number = [&](uint32_t v) {
        char buffer[16];
        scene.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
    };
    put("mesh2 {\r\n  vertex_vectors { ");
    // The count comes first, so every entry can begin with a comma, the first one included.
    number(static_cast<uint32_t>(corners.size()));
    for (const Key& k : corners) {
        put("\r\n    , <");
        put(k.x);
        put(", ");
        put(k.y);
        put(", ");
        put(k.z);
        put(">");
    }
    put("\r\n  }\r\n  face_indices { ");
    number(static_cast<uint32_t>(faces.size() / 3));
    for (size_t i = 0; i + 2 < faces.size(); i += 3) {
        put("\r\n    , <");
        number(faces[i]);
        put(", ");
        number(faces[i + 1]);
        put(", ");
        number(faces[i + 2]);
        put(">");
    }
    put("\r\n  }\r\n}\r\n");
    return WriteAll(out, scene);
}

bool BaselineExportPolyray(const std::string& triangles, const std::string& out) {
    std::string text, scene;
    if (!ReadAll(triangles, text)) return false;
    scene.reserve(text.size() * 2);
    const Append put{scene};
    put("object{\r\n");
    int k = 0;
    // Polygons are joined with +, so the first one has to go without it.
    bool first = true;
    ForEachNumber(text, [&](float v) {
        if (k == 0) {
            put(first ? " object {\r\n   polygon 3,\r\n" : "+\r\n object {\r\n   polygon 3,\r\n");
            first = false;
        }
        if (k % 3 == 0) put("    <");
        put(v);
        put(k % 3 == 2 ? (k == 8 ? "> \r\n }\r\n" : ">,\r\n") : ",");
        k = (k + 1) % 9;
    });
    put("}\r\n");
    return WriteAll(out, scene);
}

// Returns 0 for a file that cannot be read, which main counts as failure.
double BaselineOpen(const std::string& triangles) {
    std::string text;
    if (!ReadAll(triangles, text)) return 0;
    double sum = 0;
    ForEachNumber(text, [&](float v) { sum += v; });
    return sum;
}

bool BaselinePng(const std::string& triangles, const std::string& out, int size) {
    // 800 pixels give a scale of 0.08, which fits the 10000 units to the image.
    const std::vector<QLineF> lines = Segments(ReadTriangles(triangles), size / 10000.0);
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painting before save reads the image.
        QPainter painter(&image);
        painter.setPen(QPen(Qt::black, 0));
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    }
    return image.save(QString::fromStdString(out), "PNG");
}

int BaselineImage(const std::vector<std::string>& triangleFiles, int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 0));
    for (const std::string& file : triangleFiles) {
        const std::vector<QLineF> lines = Segments(ReadTriangles(file), size / 10000.0);
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    }
    painter.end();
    // Reading a pixel back makes the result depend on the drawing: 0 for a white centre, 1 for
    // anything else.
    return image.pixel(size / 2, size / 2) == qRgb(255, 255, 255) ? 0 : 1;
}

bool BaselineSvg(const std::string& triangles, const std::string& out) {
    // Scale 1 keeps the 0..10000 units that the viewBox declares.
    const std::vector<QLineF> lines = Segments(ReadTriangles(triangles), 1);
    std::string svg;
    svg.reserve(lines.size() * 72 + 256);
    const Append put{svg};
    put("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10000 10000\">\n<g "
        "stroke-width=\"10\">\n");
    for (const QLineF& l : lines) {
        put("<line x1=\"");
        put(static_cast<float>(l.x1()));
        put("\" y1=\"");
        put(static_cast<float>(l.y1()));
        put("\" x2=\"");
        put(static_cast<float>(l.x2()));
        put("\" y2=\"");
        put(static_cast<float>(l.y2()));
        put("\" stroke=\"#000000\"/>\n");
    }
    put("</g>\n</svg>\n");
    return WriteAll(out, svg);
}

}  // namespace vexlor::bench
