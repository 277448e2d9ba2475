#pragma once
// JSON over the one field description of a record:
//
//     template <class V> void Visit(V& v) { v("level", level); v("money", money); }
//
// JsonWriter walks it to produce an ordered_json object (members in declaration order);
// JsonReader walks it to fill a record from one. Reading keeps the default of a missing member and
// throws JsonError naming the member's path for a wrong type or a member the record does not have.
//
// Supported field types: bool, integers, floats, enums (as integers), std::string, std::vector,
// std::map with string keys, std::optional, nested records with a Visit, Vector2 / Vector3 / Color /
// Rect as arrays, Quaternion as Euler angles in degrees. Other types define a JsonCodec for themselves.
// Pointer fields are references into a larger document (a scene file): the reader hands them to its
// reference hook, which resolves them once the whole document is built.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

using Json = nlohmann::ordered_json;

// A value in a JSON document that does not fit the record. path() is like "objects[2].fields.speed".
class JsonError : public std::runtime_error {
  public:
    JsonError(std::string path, const std::string& problem)
        : std::runtime_error(path.empty() ? problem : path + ": " + problem), _path(std::move(path)) {}
    const std::string& path() const { return _path; }

  private:
    std::string _path;
};

namespace json_detail {
struct AnyVisitor {
    template <class T>
    void operator()(const char*, T&) {}
};
inline std::string Member(const std::string& path, const char* name) {
    if (path.empty()) return std::string(name);
    const size_t length = std::strlen(name);
    std::string out;
    out.reserve(path.size() + 1 + length);
    out.append(path).append(1, '.').append(name, length);
    return out;
}
inline std::string Element(const std::string& path, size_t i) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, i).ptr;
    std::string out;
    out.reserve(path.size() + 2 + static_cast<size_t>(end - digits));
    out.append(path).append(1, '[').append(digits, static_cast<size_t>(end - digits)).append(1, ']');
    return out;
}
const char* TypeName(const Json& j);

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class E>
struct IsStringMap<std::map<std::string, E>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};
}  // namespace json_detail

// A record with a field description.
template <class T>
concept Visitable = requires(T& t, json_detail::AnyVisitor& v) {
    t.Visit(v);
};

// Customisation point: a JsonCodec<T> with static Json Write(const T&) and
// static void Read(const Json&, T&, const std::string& path).
template <class T>
struct JsonCodec;

// Hook for pointer fields; the default refuses them.
struct NoJsonRefs {
    template <class T>
    void ReadRef(const Json&, T*&, const std::string& path) {
        throw JsonError(path, "references are not allowed here");
    }
};

template <class Refs = NoJsonRefs>
class BasicJsonReader;

template <class T>
Json ToJsonValue(const T& value);

class JsonWriter {
  public:
    explicit JsonWriter(Json& out) : _out(out) {
        if (!_out.is_object()) _out = Json::object();
    }
    template <class T>
    void operator()(const char* name, const T& field) {
        _out[name] = ToJsonValue(field);
    }

  private:
    Json& _out;
};

template <class T>
Json ToJsonValue(const T& value) {
    if constexpr (requires { JsonCodec<T>::Write(value); }) {
        return JsonCodec<T>::Write(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);  // bool included
    } else if constexpr (json_detail::IsVector<T>::value) {
        Json out = Json::array();
        for (const auto& e : value) out.push_back(ToJsonValue(e));
        return out;
    } else if constexpr (json_detail::IsStringMap<T>::value) {
        Json out = Json::object();
        for (const auto& [k, e] : value) out[k] = ToJsonValue(e);
        return out;
    } else if constexpr (json_detail::IsOptional<T>::value) {
        return value ? ToJsonValue(*value) : Json(nullptr);
    } else if constexpr (std::is_pointer_v<T>) {
        return Json(nullptr);  // references are written by whoever owns the document
    } else if constexpr (Visitable<T>) {
        Json out = Json::object();
        JsonWriter w(out);
        const_cast<T&>(value).Visit(w);  // Visit only reads through a writer
        return out;
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this field type: define a JsonCodec for it");
    }
}

template <class T>
Json ToJson(const T& record) {
    return ToJsonValue(record);
}

template <class Refs>
class BasicJsonReader {
  public:
    BasicJsonReader(const Json& object, std::string path, Refs* refs)
        : _obj(object), _path(std::move(path)), _refs(refs) {
        if (!_obj.is_object())
            throw JsonError(_path, std::string("expected an object, got ") + json_detail::TypeName(_obj));
        _seen.reserve(16);
    }

    template <class T>
    void operator()(const char* name, T& field) {
        _seen.push_back(name);
        if (const Json* value = Find(name)) ReadValue(*value, field, json_detail::Member(_path, name));
    }

    // Marks a member as known without reading it (the caller reads it by hand).
    void Allow(const char* name) { _seen.push_back(name); }

    // Throws for a member the record did not visit.
    void CheckUnknown() const {
        // Files list members in the order records visit them: each search starts after the last match.
        const size_t n = _seen.size();
        size_t hint = 0;
        for (auto it = _obj.begin(); it != _obj.end(); ++it) {
            bool known = false;
            for (size_t k = 0; k < n && !known; ++k) {
                const size_t i = hint + k < n ? hint + k : hint + k - n;
                if (it.key() == _seen[i]) {
                    known = true;
                    hint = i + 1;
                }
            }
            if (!known) throw JsonError(json_detail::Member(_path, it.key().c_str()), "unknown member");
        }
    }

    template <class T>
    void ReadValue(const Json& j, T& out, const std::string& path) {
        if constexpr (requires { JsonCodec<T>::Read(j, out, path); }) {
            JsonCodec<T>::Read(j, out, path);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) Fail(j, path, "a boolean");
            out = j.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            U u{};
            ReadValue(j, u, path);
            out = static_cast<T>(u);
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) Fail(j, path, "an integer");
            if constexpr (std::is_unsigned_v<T>) {
                if (j.is_number_unsigned() || j.get<int64_t>() >= 0) {
                    auto v = j.get<uint64_t>();
                    if (v > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                        throw JsonError(path, "integer out of range");
                    out = static_cast<T>(v);
                } else {
                    throw JsonError(path, "integer out of range");
                }
            } else {
                if (j.is_number_unsigned() &&
                    j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                    throw JsonError(path, "integer out of range");
                auto v = j.get<int64_t>();
                if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    v > static_cast<int64_t>(std::numeric_limits<T>::max()))
                    throw JsonError(path, "integer out of range");
                out = static_cast<T>(v);
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) Fail(j, path, "a number");
            const double v = j.get<double>();
            // Converting a double beyond the type's range is undefined; refuse it by name.
            if (!(v >= -static_cast<double>(std::numeric_limits<T>::max()) &&
                  v <= static_cast<double>(std::numeric_limits<T>::max())))
                throw JsonError(path, "number out of range");
            out = static_cast<T>(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) Fail(j, path, "a string");
            out = j.get<std::string>();
        } else if constexpr (std::is_pointer_v<T>) {
            if (j.is_null()) {
                out = nullptr;
            } else if (_refs) {
                _refs->ReadRef(j, out, path);
            } else {
                NoJsonRefs{}.ReadRef(j, out, path);
            }
        } else if constexpr (Visitable<T>) {
            BasicJsonReader sub(j, path, _refs);
            out.Visit(sub);
            sub.CheckUnknown();
        } else {
            static_assert(sizeof(T) == 0, "no JSON form for this field type: define a JsonCodec for it");
        }
    }

    template <class E, class A>
    void ReadValue(const Json& j, std::vector<E, A>& out, const std::string& path) {
        if (!j.is_array()) Fail(j, path, "an array");
        std::vector<E, A> result(j.size());
        for (size_t i = 0; i < j.size(); ++i) ReadValue(j[i], result[i], json_detail::Element(path, i));
        out = std::move(result);
    }

    template <class E>
    void ReadValue(const Json& j, std::map<std::string, E>& out, const std::string& path) {
        if (!j.is_object()) Fail(j, path, "an object");
        std::map<std::string, E> result;
        for (auto it = j.begin(); it != j.end(); ++it)
            ReadValue(it.value(), result[it.key()], json_detail::Member(path, it.key().c_str()));
        out = std::move(result);
    }

    template <class E>
    void ReadValue(const Json& j, std::optional<E>& out, const std::string& path) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        out.emplace();  // read in place: reference hooks keep the field's address
        ReadValue(j, *out, path);
    }

    [[noreturn]] static void Fail(const Json& j, const std::string& path, const char* expected) {
        throw JsonError(path, std::string("expected ") + expected + ", got " + json_detail::TypeName(j));
    }

    const std::string& path() const { return _path; }

  private:
    // The member called `name`, or null. Records are mostly written in the order they are visited,
    // so the search starts after the member found last.
    const Json* Find(const char* name) {
        const auto& members = _obj.template get_ref<const Json::object_t&>();
        const size_t n = members.size(), length = std::strlen(name);
        for (size_t k = 0; k < n; ++k) {
            const size_t i = _cursor + k < n ? _cursor + k : _cursor + k - n;
            const auto& member = *(members.begin() + static_cast<std::ptrdiff_t>(i));
            if (member.first.size() == length && std::memcmp(member.first.data(), name, length) == 0) {
                _cursor = i + 1;
                return &member.second;
            }
        }
        return nullptr;
    }

    const Json& _obj;
    std::string _path;
    Refs* _refs;
    std::vector<const char*> _seen;
    size_t _cursor = 0;
};

using JsonReader = BasicJsonReader<NoJsonRefs>;

// Fills `record` from `j`; `path` prefixes error paths (e.g. the member the record sits under).
template <class T>
void FromJson(const Json& j, T& record, const std::string& path = {}) {
    NoJsonRefs none;
    BasicJsonReader<NoJsonRefs> r(j, path, &none);
    record.Visit(r);
    r.CheckUnknown();
}

// Math values: arrays of numbers. Vectors and colours also read as {"x":..} / {"r":..} objects,
// colours as "#RRGGBB" or "#RRGGBBAA".
template <>
struct JsonCodec<Vector2> {
    static Json Write(const Vector2& v) { return Json::array({v.x, v.y}); }
    static void Read(const Json& j, Vector2& v, const std::string& path);
};
template <>
struct JsonCodec<Vector3> {
    static Json Write(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }
    static void Read(const Json& j, Vector3& v, const std::string& path);
};
template <>
struct JsonCodec<Color> {
    static Json Write(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
    static void Read(const Json& j, Color& c, const std::string& path);
};
template <>
struct JsonCodec<Rect> {
    static Json Write(const Rect& r) { return Json::array({r.x, r.y, r.width, r.height}); }
    static void Read(const Json& j, Rect& r, const std::string& path);
};
// A member kept as raw JSON (read by someone else later).
template <>
struct JsonCodec<Json> {
    static Json Write(const Json& j) { return j; }
    static void Read(const Json& j, Json& out, const std::string&) { out = j; }
};
template <>
struct JsonCodec<Quaternion> {
    static Json Write(const Quaternion& q);
    static void Read(const Json& j, Quaternion& q, const std::string& path);
};

}  // namespace engine
