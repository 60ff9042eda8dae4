// The library's C interface over rotorcalc's own request handling: the JSON call reads and answers
// through the very stream code rotorcalc runs, the typed call fills the rotor record the "rotor"
// mode fills and runs it the same way. Nothing here keeps state between calls.

#include "velmarsund.h"

#include "air_stream_state.h"
#include "batch.h"
#include "daten_rwt.h"
#include "program_version.h"
#include "rotor_data.h"
#include "rotor_run.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <istream>
#include <new>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

// The C struct and the C++ air state must have the same size, since ReadState and CopyState walk
// the C struct's twelve doubles in step with kAirStreamFields.
static_assert(sizeof(velmarsund_air_state) == sizeof(velmarsund::AirStreamState));

namespace {

using velmarsund::request::FieldError;
using velmarsund::request::RequestError;
using velmarsund::request::RequestProblem;

// The request bytes as an input stream, read in place.
class MemoryInput : public std::streambuf {
public:
    // The get area spans exactly `length` bytes, so the stream ends there and needs no terminating
    // NUL; the bytes are only read, and the const_cast is there only because setg takes char*.
    MemoryInput(const char* data, std::size_t length)
    {
        char* begin = const_cast<char*>(data);
        setg(begin, begin, begin + length);
    }
};

// An output stream that appends to a string.
class StringOutput : public std::streambuf {
public:
    // Only a reference is held: in Calculate the streams live in an inner block, so they are gone
    // before `text` is read or copied.
    explicit StringOutput(std::string& text) : text_(text) {}

protected:
    // With no put area set, single characters arrive here; an eof argument is a flush request and
    // appends nothing, and not_eof reports success.
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) text_ += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    // Bulk writes, such as RunStream's block writes, are appended in one piece; returning n tells
    // the stream that every byte was taken.
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        text_.append(s, static_cast<std::size_t>(n));
        return n;
    }

private:
    std::string& text_;
};

// A copy of `text` the caller frees with velmarsund_free; nullptr when there is no memory for it.
char* HandOut(std::string_view text, std::size_t* length)
{
    // One extra byte holds the NUL, so an empty text still yields a one-byte string; *length gets
    // the size without the NUL.
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (!copy) {
        if (length) *length = 0;
        return nullptr;
    }
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    if (length) *length = text.size();
    return copy;
}

// A null `out` returns only the status; a null `length` is passed on, and HandOut then leaves it
// unset.
int Fail(int status, std::string_view message, char** out, std::size_t* length)
{
    if (out) *out = HandOut(message, length);
    return status;
}

// On success the answer is a heap copy of everything RunStream wrote; on failure any partial
// output is dropped and the message is handed out instead.
int Calculate(const char* request, std::size_t length, char** answer, std::size_t* answerLength)
{
    std::string text;
    std::string message;
    int status = 0;
    {
        MemoryInput input(request, length);
        StringOutput output(text);
        std::istream in(&input);
        std::ostream out(&output);
        // The stream would swallow a failed allocation of the answer and leave it cut short.
        out.exceptions(std::ios::badbit);
        status = velmarsund::rotorcalc::RunStream(in, out, message);
        // StringOutput can only fail by running out of memory, so any failure still left on the
        // stream is reported as such.
        if (!out) throw std::bad_alloc();
    }
    // RunStream returns 2 for input that is not JSON or a request that is too large, and both
    // become VELMARSUND_NOT_JSON with RunStream's message.
    if (status != 0) return Fail(VELMARSUND_NOT_JSON, message, answer, answerLength);
    *answer = HandOut(text, answerLength);
    // If the answer cannot be copied, a short message is tried instead; if that fails too, *answer
    // stays NULL.
    if (!*answer) return Fail(VELMARSUND_OUT_OF_MEMORY, "out of memory", answer, answerLength);
    return VELMARSUND_OK;
}

// The checks the request reader makes of the same fields, with its messages, in its order.
// The field's name is put together only for the message: the typed call allocates nothing.
double Finite(double value, std::string_view field, std::string_view object = {})
{
    if (!std::isfinite(value)) {
        // With an object the name is qualified, e.g. "State11" and "Temp" give "State11.Temp".
        const std::string name = object.empty() ? std::string(field) : std::string(object) + "." + std::string(field);
        throw FieldError(RequestProblem::NotNumber, name, "must be a finite number");
    }
    return value;
}

std::uint8_t Kind(int value, std::string_view field)
{
    // Both bounds are allowed: 255 passes as 255, while 256 or -1 is refused with the bounds given
    // as the allowed range.
    if (value < 0 || value > 255)
        throw FieldError(RequestProblem::OutOfRange, std::string(field), "must lie between 0 and 255", {"0", "255"});
    return static_cast<std::uint8_t>(value);
}

// Each double is checked in field order, and the first value that is not finite ends the read with
// that field's name.
void ReadState(const velmarsund_air_state& in, std::string_view name, velmarsund::AirStreamState& state)
{
    // The C struct holds the twelve fields in the record's order.
    const double* from = &in.SVol;
    std::size_t i = 0;
    for (const velmarsund::AirStreamField& f : velmarsund::kAirStreamFields)
        state.*f.member = Finite(from[i++], f.name, name);
}

// This is the inverse walk of ReadState, with no checks, since the values come from the record.
void CopyState(const velmarsund::AirStreamState& from, velmarsund_air_state& to)
{
    double* out = &to.SVol;
    std::size_t i = 0;
    for (const velmarsund::AirStreamField& f : velmarsund::kAirStreamFields) out[i++] = from.*f.member;
}

template <std::size_t N>
void CopyText(const std::string& text, char (&to)[N])
{
    // The array must also hold the NUL: HClassText[8] takes at most 7 characters. A longer text
    // throws length_error, which Guarded reports as VELMARSUND_FAULT.
    if (text.size() >= N) throw std::length_error("a class text longer than the result holds");
    std::memcpy(to, text.c_str(), text.size() + 1);
}

// Inputs are checked in the request reader's order, so the first failure gives the same message
// the JSON path would give. A refusal returns before *out is written, leaving the caller's result
// untouched.
int Rotor(const velmarsund_rotor_input& in, velmarsund_rotor_result& out, char** message)
{
    using namespace velmarsund;
    // Fields not taken from the input keep the record's defaults.
    TDatenRWT r;
    try {
        r.AirPressure = Finite(in.AirPressure, "AirPressure");
        r.HumidityKind = Kind(in.HumidityKind, "HumidityKind");
        r.VolumeKind = Kind(in.VolumeKind, "VolumeKind");
        if (!IsKnownMatrixType(in.MatrixType))
            throw FieldError(RequestProblem::NotOffered, "MatrixType", "must be 0 (P), 1 (E), 3 (K) or 6 (N)",
                             {"0", "1", "3", "6"});
        r.MatrixType = static_cast<std::uint8_t>(in.MatrixType);
        // Diameter is an integer, so it needs no finiteness check; the same holds for WheelDepth
        // below.
        r.Diameter = in.Diameter;
        r.FoilThickness = Finite(in.FoilThickness, "FoilThickness");
        r.ProfileHeight = Finite(in.ProfileHeight, "ProfileHeight");
        r.ProfilePitch = Finite(in.ProfilePitch, "ProfilePitch");
        r.Speed = Finite(in.Speed, "Speed");
        r.WheelDepth = in.WheelDepth;
        ReadState(in.State11, "State11", r.State11);
        ReadState(in.State21, "State21", r.State21);
    } catch (const RequestError& e) {
        return Fail(VELMARSUND_REFUSED, e.what(), message, nullptr);
    }
    bool energyClassError = false;
    try {
        // The returned flag says whether the energy class could not be determined; it is passed
        // out as EnergyClassError.
        energyClassError = rotorcalc::RunRotorRecord(r, in.Update != 0, in.EnergyClass != 0);
    } catch (const std::bad_alloc&) {
        // Rethrown so that Guarded reports VELMARSUND_OUT_OF_MEMORY rather than a refusal.
        throw;
    } catch (const std::exception& e) {
        // As the JSON path answers a request that provokes a fault.
        return Fail(VELMARSUND_REFUSED, std::string("the request could not be computed: ") + e.what(), message,
                    nullptr);
    }
    // Values are copied from the record after the run, so a field the calculation changed, such as
    // Diameter, comes back in its computed form.
    out.Status = r.Status;
    CopyState(r.State11, out.State11);
    CopyState(r.State12, out.State12);
    CopyState(r.State21, out.State21);
    CopyState(r.State22, out.State22);
    out.DeltaP1 = r.DeltaP1;
    out.DeltaP1Std = r.DeltaP1Std;
    out.FaceVelocity1 = r.FaceVelocity1;
    out.ChannelVelocity1 = r.ChannelVelocity1;
    out.DeltaP2 = r.DeltaP2;
    out.DeltaP2Std = r.DeltaP2Std;
    out.FaceVelocity2 = r.FaceVelocity2;
    out.ChannelVelocity2 = r.ChannelVelocity2;
    out.FrostRisk = r.FrostRisk ? 1 : 0;
    out.MatrixType = r.MatrixType;
    out.Diameter = r.Diameter;
    out.FoilThickness = r.FoilThickness;
    out.ProfileHeight = r.ProfileHeight;
    out.ProfilePitch = r.ProfilePitch;
    out.Speed = r.Speed;
    out.WheelDepth = r.WheelDepth;
    out.SensibleHeat1 = r.SensibleHeat1;
    out.SensibleHeat2 = r.SensibleHeat2;
    out.LatentHeat1 = r.LatentHeat1;
    out.LatentHeat2 = r.LatentHeat2;
    out.WaterTransfer1 = r.WaterTransfer1;
    out.WaterTransfer2 = r.WaterTransfer2;
    out.TempEff1 = r.TempEff1;
    out.TempEff2 = r.TempEff2;
    out.HumEff1 = r.HumEff1;
    out.HumEff2 = r.HumEff2;
    out.AhriSensible1 = r.AhriSensible1;
    out.AhriSensible2 = r.AhriSensible2;
    out.AhriLatent1 = r.AhriLatent1;
    out.AhriLatent2 = r.AhriLatent2;
    out.AhriTotal1 = r.AhriTotal1;
    out.AhriTotal2 = r.AhriTotal2;
    out.TotalHeat1 = r.TotalHeat1;
    out.TotalHeat2 = r.TotalHeat2;
    out.Condensate1 = r.Condensate1;
    out.Condensate2 = r.Condensate2;
    out.EnergyEff = r.EnergyEff;
    out.HClass = r.HClass;
    CopyText(r.HClassText, out.HClassText);
    CopyText(r.HClassLabel, out.HClassLabel);
    out.TempEffBalanced = r.TempEffBalanced;
    // Motor figures are derived from the record's final diameter and matrix type, not from the
    // input's.
    out.MotorPower = MotorPower(r.Diameter, r.MatrixType);
    out.MotorCurrent = MotorCurrent(r.Diameter, r.MatrixType);
    out.EnergyClassError = energyClassError ? 1 : 0;
    return VELMARSUND_OK;
}

// Whatever escapes a call becomes a status and a message: no exception crosses the C interface.
template <typename Call>
int Guarded(char** message, std::size_t* length, Call call) noexcept
{
    // This is noexcept: every handler turns its exception into a status, with a message when one
    // can be handed out.
    try {
        return call();
    } catch (const std::bad_alloc&) {
        return Fail(VELMARSUND_OUT_OF_MEMORY, "out of memory", message, length);
    } catch (const std::exception& e) {
        // If building the report fails as well, the status is returned without a message.
        try {
            return Fail(VELMARSUND_FAULT, e.what(), message, length);
        } catch (...) {
            return VELMARSUND_FAULT;
        }
    } catch (...) {
        return Fail(VELMARSUND_FAULT, "an unknown fault", message, length);
    }
}

} // namespace

extern "C" {

const char* velmarsund_version(void) { return VELMARSUND_PROGRAM_VERSION; }

// *answer_length is zeroed before any check, so it reads 0 on every early return; without `answer`
// there is nowhere to put a text, so only the status comes back.
int velmarsund_calculate(const char* request, size_t length, char** answer, size_t* answer_length)
{
    if (answer_length) *answer_length = 0;
    if (!answer) return VELMARSUND_INVALID_ARGUMENT;
    *answer = nullptr;
    if (!request && length != 0) return Fail(VELMARSUND_INVALID_ARGUMENT, "the request is NULL", answer, answer_length);
    // A NULL request is allowed only with length 0 and is read as empty input.
    return Guarded(answer, answer_length, [&] { return Calculate(request ? request : "", length, answer, answer_length); });
}

// This matches the malloc in HandOut; free(NULL) does nothing.
void velmarsund_free(char* text) { std::free(text); }

// The struct is zeroed first, so both states, both kinds and Update start at 0. Profile sizes come
// from a default record, and speed from the matrix type; the matrix type is not checked until
// velmarsund_rotor.
void velmarsund_rotor_defaults(velmarsund_rotor_input* input, int matrix_type)
{
    if (!input) return;
    const velmarsund::TDatenRWT record;
    *input = velmarsund_rotor_input{};
    input->AirPressure = 1013;
    input->MatrixType = matrix_type;
    input->Diameter = 0;
    input->FoilThickness = record.FoilThickness;
    input->ProfileHeight = record.ProfileHeight;
    input->ProfilePitch = record.ProfilePitch;
    input->Speed = velmarsund::DefaultSpeed(matrix_type);
    input->WheelDepth = 200;
    input->EnergyClass = 1;
}

int velmarsund_rotor(const velmarsund_rotor_input* input, velmarsund_rotor_result* result, char** message)
{
    // Nulled first, so on success the caller finds NULL and has nothing to free.
    if (message) *message = nullptr;
    if (!input || !result) return Fail(VELMARSUND_INVALID_ARGUMENT, "the input or the result is NULL", message, nullptr);
    return Guarded(message, nullptr, [&] { return Rotor(*input, *result, message); });
}

} // extern "C"
