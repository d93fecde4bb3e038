/*
 * Prints a view's value for a driver script, or compares it with an expected one. ReadView finds
 * the view, takes that view's own words and reads the value. Print writes it to out_, while Expect
 * hands the remaining words to Check, which picks the comparison by the view's form. An empty
 * string means success throughout, so errors pass up unchanged, and a failed expectation is
 * reported as an error too.
 */
#include <cmath>

#include "platform/scene/SceneFileFormat.h"
#include "platform/script/ScriptDriver.h"
#include "platform/script/ScriptLine.h"

namespace engine {

namespace {
using Json = ScriptViews::Json;
using Form = ScriptViews::Form;

// Used when the script gives no tolerance: 10.0005 passes for an expected 10, 10.002 does not.
constexpr float kDefaultTolerance = 0.001f;

// Degrees apart around the circle, 0 to 180.
float AngleApart(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    // 350 and 10 differ by 340, which the shorter way round makes 20.
    return d > 180.0f ? 360.0f - d : d;
}

bool Near(const Json& found, const Json& wanted, float tolerance) {
    if (found.is_number() && wanted.is_number())
        return std::fabs(found.get<double>() - wanted.get<double>()) <= tolerance;
    // Arrays must have the same length and match element by element, nested ones by recursion with
    // the same tolerance.
    if (found.is_array() && wanted.is_array()) {
        if (found.size() != wanted.size()) return false;
        for (std::size_t i = 0; i < found.size(); ++i)
            if (!Near(found[i], wanted[i], tolerance)) return false;
        return true;
    }
    // Strings, booleans and objects must be equal exactly; the tolerance does not reach numbers
    // inside an object.
    return found == wanted;
}

// The expected value in `words` (after the view's own), checked against
// `found`. "usage" when the words do not fit the view's form; else `shown`
// is the expectation as a message writes it.
std::string Check(Form form, const Json& found, const std::vector<std::string>& words, bool& ok, std::string& shown) {
    float tolerance = kDefaultTolerance;
    // `count` is how many words the value itself takes; one more may follow as the tolerance. With
    // a count of 3, `1 2 3` and `1 2 3 0.5` fit, but a negative tolerance or a fifth word does
    // not.
    auto readTolerance = [&](std::size_t count) {
        return words.size() == count ||
               (words.size() == count + 1 && ScriptLine::ToFloat(words[count], tolerance) && tolerance >= 0);
    };
    switch (form) {
        case Form::Text:
            if (words.size() != 1) return "usage";
            shown = SceneFileFormat::OneLine(Json(words[0]));
            ok = found == words[0];
            return "";
        case Form::Flag:
            if (words.size() != 1 || (words[0] != "true" && words[0] != "false")) return "usage";
            shown = words[0];
            ok = found == (words[0] == "true");
            return "";
        case Form::Number: {
            float wanted = 0;
            if (words.empty() || !ScriptLine::ToFloat(words[0], wanted) || !readTolerance(1)) return "usage";
            shown = words[0];
            ok = Near(found, wanted, tolerance);
            return "";
        }
        case Form::Axes:
        case Form::Angles: {
            if (words.size() < 3 || !readTolerance(3)) return "usage";
            ok = true;
            shown = "[";
            for (std::size_t i = 0; i < 3; ++i) {
                shown += (i ? ", " : "") + words[i];
                // Skipped before parsing, because `*` is not a number; this axis can then not
                // fail.
                if (words[i] == "*") continue;
                float wanted = 0;
                if (!ScriptLine::ToFloat(words[i], wanted)) return "usage";
                const float value = found[i].get<float>();
                const float apart = form == Form::Angles ? AngleApart(value, wanted) : std::fabs(value - wanted);
                // The loop goes on after a mismatch, so that `shown` gets all three axes and a
                // malformed later word is still a usage error.
                if (apart > tolerance) ok = false;
            }
            shown += "]";
            return "";
        }
        case Form::Value: {
            if (words.empty() || !readTolerance(1)) return "usage";
            // A text field takes the word as it stands; others read it as JSON.
            Json wanted = found.is_string() ? Json(words[0]) : Json::parse(words[0], nullptr, false);
            // Parsing runs with exceptions off, so malformed JSON arrives here as a discarded
            // value.
            if (wanted.is_discarded()) return "'" + words[0] + "' is not a value (write it as a scene file does)";
            shown = SceneFileFormat::OneLine(wanted);
            ok = Near(found, wanted, tolerance);
            return "";
        }
    }
    return "usage";
}
}  // namespace

std::string ScriptDriver::ReadView(const Words& w, const ScriptViews::View*& view, Json& value) {
    if (w.size() < 2) return "usage";
    view = ScriptViews::Find(w[1]);
    if (!view) return "unknown value '" + w[1] + "' (" + ScriptViews::Names() + ")";
    // The 2 stands for the command and the view name. Extra words are let through because Expect
    // finds its expected value there; Print checks the exact count itself.
    if (w.size() < 2 + view->words) return "usage";
    return views_.Read(*view, Words(w.begin() + 2, w.begin() + 2 + static_cast<long>(view->words)), value);
}

std::string ScriptDriver::Print(const Words& w) {
    const ScriptViews::View* view = nullptr;
    Json value;
    std::string error = ReadView(w, view, value);
    if (!error.empty()) return error;
    if (w.size() != 2 + view->words) return "usage";
    for (std::size_t i = 1; i < w.size(); ++i) out_ << w[i] << " ";
    out_ << "= " << SceneFileFormat::OneLine(value) << "\n";
    return "";
}

std::string ScriptDriver::Exists(const Words& w) {
    if (w.size() != 2) return "usage";
    return Print({"print", "exists", w[1]});
}

std::string ScriptDriver::Expect(const Words& w) {
    const ScriptViews::View* view = nullptr;
    Json value;
    std::string error = ReadView(w, view, value);
    if (!error.empty()) return error;
    const Words expected(w.begin() + 2 + static_cast<long>(view->words), w.end());
    bool ok = false;
    std::string shown;
    error = Check(view->form, value, expected, ok, shown);
    if (!error.empty() || ok) return error;
    // With two view words the field names the value: `expect field Player Mover.speed 5` fails
    // with "expected Mover.speed at 'Player' to be 5, found ...".
    std::string what = view->words == 2 ? w[3] : w[1];
    if (view->words > 0) what += " at '" + w[2] + "'";
    return "expected " + what + " to be " + shown + ", found " + SceneFileFormat::OneLine(value);
}

}  // namespace engine
