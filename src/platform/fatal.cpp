/*
 * Ends the program on an unrecoverable error. FatalError first calls the handler, if one is
 * installed, then calls the presenter with the executable's file name as the caption. It then
 * exits with kFatalExitCode without running destructors. Both hooks live in function-local
 * statics, and the presenter defaults to one line on standard error.
 */
#include "platform/fatal.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/path_parts.h"
#include "platform/process.h"

namespace {

void PresentOnStandardError(const std::string& caption, const std::string& text) {
    // The text is flushed at once because the _Exit that follows need not flush streams.
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    std::fflush(stderr);
}

FatalPresenter& Presenter() {
    static FatalPresenter presenter = PresentOnStandardError;
    return presenter;
}

FatalHandler& Handler() {
    static FatalHandler handler;
    return handler;
}

}  // namespace

void SetFatalPresenter(FatalPresenter presenter) {
    // An empty presenter brings back the standard-error one, so FatalError always has a presenter
    // to call.
    Presenter() = presenter ? std::move(presenter) : FatalPresenter(PresentOnStandardError);
}

FatalHandler SetFatalHandler(FatalHandler handler) {
    // The previous handler is returned so that a caller can put it back.
    return std::exchange(Handler(), std::move(handler));
}

std::string ExecutableFileName() {
    const std::string name = FileNameOf(ExecutablePath());
    return name.empty() ? "ktv818x" : name;
}

void FatalError(const std::string& text) {
    if (Handler()) Handler()(text);
    Presenter()(ExecutableFileName(), text);
    // The abnormal end: no destructors run, the state that led here may be broken.
    std::_Exit(kFatalExitCode);
}
