#pragma once
// The top-level error report and guarded(): every event handler is connected
// through guarded(), so a fault abandons the handler, the student sees the
// report, and no exception ever crosses Qt.
#include <QString>
#include <exception>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

// Errors the old run-time raised on its own: files, streams, list indices.
// what() is the French message (UTF-8).
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
PlatformError FileOpenError(const QString& fileName);    // "Ne peut ouvrir le fichier %s"
PlatformError FileCreateError(const QString& fileName);  // "Ne peut créer le fichier %s"
PlatformError StreamWriteError();                         // "Erreur d'écriture dans le flux"
PlatformError ListIndexError(int index);                  // "Index de liste hors limites (%d)"

// The caption of the report; "Courbix" unless set.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// The message with a full stop added when it does not end with one.
QString ErrorReportText(const QString& message);
// Shows the report for an exception's message (UTF-8 what()).
void ReportError(const std::exception& error);

namespace guarded_detail {

template <class Handler, class Arguments, std::size_t... I>
constexpr bool TakesFirst(std::index_sequence<I...>)
{
    return std::is_invocable_v<const Handler&, std::tuple_element_t<I, Arguments>...>;
}

// Calls the handler with as many of the signal's leading arguments as it
// takes, as Qt does for slots: clicked(bool) may run a handler of no argument.
template <std::size_t Count, class Handler, class Arguments>
void CallWithLeading(const Handler& handler, Arguments& arguments)
{
    if constexpr (TakesFirst<Handler, Arguments>(std::make_index_sequence<Count>{})) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            handler(std::get<I>(std::move(arguments))...);
        }(std::make_index_sequence<Count>{});
    } else {
        static_assert(Count > 0, "the handler cannot be called with these arguments");
        if constexpr (Count > 0)
            CallWithLeading<Count - 1>(handler, arguments);
    }
}

} // namespace guarded_detail

// Wraps a handler: runs it, and reports any exception instead of letting it out.
template <class Handler>
auto guarded(Handler handler)
{
    return [handler = std::move(handler)](auto&&... args) {
        try {
            auto arguments = std::forward_as_tuple(std::forward<decltype(args)>(args)...);
            guarded_detail::CallWithLeading<sizeof...(args)>(handler, arguments);
        } catch (const std::exception& error) {
            ReportError(error);
        } catch (...) {
            ReportError(std::runtime_error("Erreur inattendue"));
        }
    };
}
