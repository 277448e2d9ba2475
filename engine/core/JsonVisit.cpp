/*
 * Fills vectors, colours, rectangles and rotations from JSON and reports a value that does not fit
 * as a JsonError carrying its path. The numeric readers copy the current value into a float array,
 * let ReadFloats overwrite the slots the JSON supplies, and assign the target last, so a throw
 * leaves it unchanged. Rotations go through the Vector3 codec as Euler angles in both directions.
 */
#include "engine/core/JsonVisit.h"

#include <cctype>

namespace engine {

namespace json_detail {
const char* TypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        default:
            return "an unsupported value";
    }
}
}  // namespace json_detail

namespace {

// Reads n numbers from an array of n (or at least `minCount`) numbers, or from an object with the given keys.
void ReadFloats(const Json& j, float* out, const char* const* keys, size_t n, size_t minCount,
                const std::string& path, const char* what) {
    if (j.is_array()) {
        // A short array leaves the remaining slots of out untouched, so the caller must preset
        // them with the values it wants as defaults.
        if (j.size() < minCount || j.size() > n)
            throw JsonError(
                path, std::string("expected ") + what + ", got an array of " + std::to_string(j.size()));
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) throw JsonError(json_detail::Element(path, i), "expected a number");
            out[i] = j[i].get<float>();
        }
        return;
    }
    if (j.is_object()) {
        // Members may come in any order and any may be absent: an absent key keeps the value the
        // caller preset, and an empty object changes nothing.
        for (auto it = j.begin(); it != j.end(); ++it) {
            size_t k = 0;
            while (k < n && it.key() != keys[k]) ++k;
            if (k == n) throw JsonError(json_detail::Member(path, it.key().c_str()), "unknown member");
            if (!it->is_number()) throw JsonError(json_detail::Member(path, keys[k]), "expected a number");
            out[k] = it->get<float>();
        }
        return;
    }
    throw JsonError(path, std::string("expected ") + what + ", got " + json_detail::TypeName(j));
}

// Returns -1 for a character that is not a hex digit. The cast to unsigned char matters because
// std::tolower is undefined for negative values other than EOF.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

void JsonCodec<Vector2>::Read(const Json& j, Vector2& v, const std::string& path) {
    static const char* const keys[] = {"x", "y"};
    float f[2] = {v.x, v.y};
    ReadFloats(j, f, keys, 2, 2, path, "[x, y]");
    v = {f[0], f[1]};
}

void JsonCodec<Vector3>::Read(const Json& j, Vector3& v, const std::string& path) {
    static const char* const keys[] = {"x", "y", "z"};
    // With v at (1, 2, 3), the array [5, 6] gives (5, 6, 0), while the object {"x": 5} gives (5,
    // 2, 3).
    float f[3] = {v.x, v.y, j.is_array() ? 0.0f : v.z};
    ReadFloats(j, f, keys, 3, 2, path, "[x, y, z]");
    v = {f[0], f[1], f[2]};
}

void JsonCodec<Color>::Read(const Json& j, Color& c, const std::string& path) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        // Both accepted lengths are odd, so the digits after '#' form whole pairs and s[i + 1]
        // below stays in range.
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        int bytes[4] = {0, 0, 0, 255};
        for (size_t i = 1; ok && i < s.size(); i += 2) {
            int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
            ok = hi >= 0 && lo >= 0;
            // In "#FF8000" the pair at i = 3 is "80", which stores 8 * 16 + 0 = 128 in bytes[1];
            // alpha keeps its preset 255.
            if (ok) bytes[(i - 1) / 2] = hi * 16 + lo;
        }
        if (!ok)
            throw JsonError(path, "expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
        c = Color::FromBytes(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]),
                             static_cast<uint8_t>(bytes[2]), static_cast<uint8_t>(bytes[3]));
        return;
    }
    static const char* const keys[] = {"r", "g", "b", "a"};
    // A three-number array means opaque, whereas an object without "a" keeps the current alpha.
    float f[4] = {c.r, c.g, c.b, j.is_array() ? 1.0f : c.a};
    ReadFloats(j, f, keys, 4, 3, path, "[r, g, b, a]");
    c = {f[0], f[1], f[2], f[3]};
}

void JsonCodec<Rect>::Read(const Json& j, Rect& r, const std::string& path) {
    static const char* const keys[] = {"x", "y", "width", "height"};
    float f[4] = {r.x, r.y, r.width, r.height};
    ReadFloats(j, f, keys, 4, 4, path, "[x, y, width, height]");
    r = {f[0], f[1], f[2], f[3]};
}

Json JsonCodec<Quaternion>::Write(const Quaternion& q) {
    return JsonCodec<Vector3>::Write(q.eulerAngles());
}

void JsonCodec<Quaternion>::Read(const Json& j, Quaternion& q, const std::string& path) {
    // Starting from the current angles lets an object such as {"y": 90} replace one angle and keep
    // the other two.
    Vector3 e = q.eulerAngles();
    JsonCodec<Vector3>::Read(j, e, path);
    q = Quaternion::Euler(e);
}

}  // namespace engine
