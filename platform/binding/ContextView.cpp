#include "platform/binding/ContextView.h"

#include <algorithm>

#include "platform/binding/Context.h"

namespace platform {

ContextView::ContextView() = default;
ContextView::~ContextView() = default;

Context* ContextView::GetContext() const {
  return (_context && !_context->IsTornDown()) ? _context.get() : nullptr;
}

bool ContextView::Adopt(std::unique_ptr<Context> context) {
  if (&context->Root() != this) {
    Log::Error("context view '" + Name() + "': a context must be made over the view that creates it");
    return false;
  }
  _context = std::move(context);
  auto waiting = std::move(_waitingViews);
  _waitingViews.clear();
  for (auto& v : waiting)
    if (View* view = v.Get()) _context->AddView(*view);
  return true;
}

void ContextView::StartContext() {
  if (!_context) {
    Log::Error("context view '" + Name() + "' has no context to start");
    return;
  }
  _context->Start();
}

void ContextView::Register(View& view) {
  if (_context) {
    _context->AddView(view);
    return;
  }
  _waitingViews.emplace_back(&view);
}

void ContextView::Unregister(View& view) {
  std::erase_if(_waitingViews, [&](const Ref<View>& v) { return !v || v.Get() == &view; });
  if (_context) _context->RemoveView(view);
}

void ContextView::OnDestroyed() {
  _waitingViews.clear();
  // The context object stays until this component goes: code of the dying scene may still hold
  // its signals while the rest of the tree is destroyed.
  if (_context) _context->TearDown();
}

}  // namespace platform
