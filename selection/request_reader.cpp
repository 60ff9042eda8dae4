/*
 * Reads typed values from one JSON request object and turns each wrong or missing field into a
 * RequestError that carries the problem kind, the full field name and a readable text. Every
 * reader looks the name up through Find. Opt readers return empty for a missing field, the
 * fallback readers substitute a default, and the Required readers treat only absence as Required.
 * A present but wrong value therefore raises its own type problem first.
 */
#include "request_reader.h"

#include "message_text.h"

#include <cmath>

namespace velmarsund::request {


// The result reads "field 'Requirements.MaxHeight' is required" for tail "is required", and the
// name is also kept apart for Field().
RequestError FieldError(RequestProblem problem, const std::string& field, const std::string& tail,
                        std::vector<std::string> values)
{
    return RequestError(problem, field, "field '" + field + "' " + tail, std::move(values));
}

// Only a reference to the object is kept, so the reader must not outlive the JSON it was given.
RequestReader::RequestReader(const Json& object, std::string where) : object_(object), where_(std::move(where)) {}

// A key holding JSON null still counts as present, so the typed readers reject it instead of using
// their fallback.
const Json* RequestReader::Find(std::string_view name) const
{
    const auto it = object_.find(std::string(name));
    return it == object_.end() ? nullptr : &*it;
}

bool RequestReader::Has(std::string_view name) const { return Find(name) != nullptr; }

std::optional<double> RequestReader::AsFiniteNumber(const Json& v)
{
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<double> RequestReader::OptNumber(std::string_view name) const
{
    const Json* v = Find(name);
    if (!v) return std::nullopt;
    const auto d = AsFiniteNumber(*v);
    if (!d) throw FieldError(RequestProblem::NotNumber, FieldName(name), "must be a finite number");
    return d;
}

double RequestReader::Number(std::string_view name, double fallback) const
{
    return OptNumber(name).value_or(fallback);
}

double RequestReader::RequiredNumber(std::string_view name) const
{
    const auto d = OptNumber(name);
    if (!d) throw FieldError(RequestProblem::Required, FieldName(name), "is required");
    return *d;
}

std::optional<std::int64_t> RequestReader::OptInteger(std::string_view name, std::int64_t min,
                                                      std::int64_t max) const
{
    const Json* v = Find(name);
    if (!v) return std::nullopt;
    const auto d = AsFiniteNumber(*v);
    // A fraction such as 1880.5 fails the truncation test, and a non-number fails before it with
    // the same problem.
    if (!d || std::trunc(*d) != *d)
        throw FieldError(RequestProblem::NotWholeNumber, FieldName(name), "must be a whole number");
    // The range is checked on the double before the cast, so the cast only sees values inside the
    // inclusive [min, max].
    if (*d < static_cast<double>(min) || *d > static_cast<double>(max))
        throw FieldError(RequestProblem::OutOfRange, FieldName(name),
                         "must lie between " + std::to_string(min) + " and " + std::to_string(max),
                         {std::to_string(min), std::to_string(max)});
    return static_cast<std::int64_t>(*d);
}

std::int64_t RequestReader::Integer(std::string_view name, std::int64_t fallback, std::int64_t min,
                                    std::int64_t max) const
{
    return OptInteger(name, min, max).value_or(fallback);
}

std::int64_t RequestReader::RequiredInteger(std::string_view name, std::int64_t min, std::int64_t max) const
{
    const auto i = OptInteger(name, min, max);
    if (!i) throw FieldError(RequestProblem::Required, FieldName(name), "is required");
    return *i;
}

bool RequestReader::Boolean(std::string_view name, bool fallback) const
{
    const Json* v = Find(name);
    if (!v) return fallback;
    if (!v->is_boolean()) throw FieldError(RequestProblem::NotBoolean, FieldName(name), "must be true or false");
    return v->get<bool>();
}

std::optional<std::string> RequestReader::OptString(std::string_view name) const
{
    const Json* v = Find(name);
    if (!v) return std::nullopt;
    // A string that IsMarkedNonFinite recognises is refused with the same NotString problem as a
    // non-string.
    if (!v->is_string() || IsMarkedNonFinite(*v))
        throw FieldError(RequestProblem::NotString, FieldName(name), "must be a string");
    return v->get<std::string>();
}

std::optional<RequestReader> RequestReader::OptObject(std::string_view name) const
{
    const Json* v = Find(name);
    if (!v) return std::nullopt;
    if (!v->is_object()) throw FieldError(RequestProblem::NotObject, FieldName(name), "must be an object");
    // The child points into this object and prefixes its names with the parent's name and a dot,
    // so it must not outlive the parent's JSON.
    return RequestReader(*v, FieldName(name) + ".");
}

const Json* RequestReader::OptArray(std::string_view name) const
{
    const Json* v = Find(name);
    if (v && !v->is_array()) throw FieldError(RequestProblem::NotArray, FieldName(name), "must be an array");
    return v;
}

void RequestReader::RejectUnknown(std::initializer_list<std::string_view> known) const { RejectUnknownOf(known); }

std::string CutForMessage(std::string_view text)
{
    // A message names the field; it need not repeat a long value whole.
    return ShownInMessage(text);
}

std::string QuotedForMessage(std::string_view text) { return "'" + CutForMessage(text) + "'"; }

} // namespace velmarsund::request
