/*
 * Checks a context's binding tables against the views present and gives tests null-tolerant access
 * to the context they built. The free function gathers one line per problem from the injection,
 * command and mediation binders, and the fixture's method runs it on its own context and root. The
 * context is looked up through the view's reference on each call, so a destroyed view yields null,
 * a count of zero or a single explanatory line.
 */
#include "platform/testing/ContextFixture.h"

#include <algorithm>
#include <typeindex>

namespace platform::testing {

std::vector<std::string> BindingTableProblems(Context& context, const SceneObject& root) {
  std::vector<std::string> problems;
  for (const auto& [type, signal] : context.GetInjectionBinder().Signals())
    if (signal->BindingCount() == 0) problems.push_back("signal " + TypeName(type) + " is bound to no command");
  for (const auto& b : context.GetCommandBinder().Duplicates())
    problems.push_back("signal " + TypeName(b.signal) + " is bound to " + TypeName(b.command) + " twice");
  const MediationBinder& mediation = context.GetMediationBinder();
  for (const auto& b : mediation.Duplicates())
    problems.push_back("view " + TypeName(b.view) + " is bound to " + TypeName(b.mediator) + " twice");
  std::vector<std::type_index> present;
  // typeid of the dereferenced pointer gives the object's actual class, so a view derived from a
  // bound class does not count as that class.
  for (View* v : root.GetComponentsInChildren<View>(true)) present.emplace_back(typeid(*v));
  std::vector<std::type_index> reported;
  for (const auto& b : mediation.Table()) {
    if (std::find(present.begin(), present.end(), b.view) != present.end()) continue;
    // A missing view bound to several mediators gets one line, naming the first mediator in the
    // table.
    if (std::find(reported.begin(), reported.end(), b.view) != reported.end()) continue;
    reported.push_back(b.view);
    problems.push_back("view " + TypeName(b.view) + " is bound to " + TypeName(b.mediator) + " but no such view is there");
  }
  return problems;
}

ContextFixture::ContextFixture(HeadlessOptions options) : _app(options) {}

Context* ContextFixture::GetContext() const {
  ContextView* view = _contextView.Get();
  return view ? view->GetContext() : nullptr;
}

size_t ContextFixture::RetainedCount() const {
  Context* c = GetContext();
  return c ? c->GetCommandBinder().RetainedCount() : 0;
}

std::vector<std::string> ContextFixture::BindingTableProblems() const {
  Context* c = GetContext();
  SceneObject* root = Root();
  if (!c || !root) return {"no context has been built"};
  // Qualified because the plain name would find this member and hide the free function.
  return testing::BindingTableProblems(*c, *root);
}

}  // namespace platform::testing
