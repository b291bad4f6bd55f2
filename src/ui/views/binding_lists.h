#pragma once

#include <tuple>

#include "ui/views/binding_records.h"

namespace Zarn {

/// Does what `owner[name] = target` does in a script, unless `target` is null.
void AssignBinding(const Object& owner, const std::string& name, const Object* target);

/// The binding lists of a script-bound component: one for each kind of record, in the order in which they are assigned.
template <class... Records>
class BindingLists {
 public:
  /// Makes each list a stored field of the component.
  template <class Owner>
  static void AddTo(Engine::Fields<Owner>& fields, BindingLists Owner::*member) {
    (fields.Add(
         Records::kList, [member](Owner& owner) { return std::get<List<Records>>((owner.*member).m_lists); },
         [member](Owner& owner, List<Records> list) {
           std::get<List<Records>>((owner.*member).m_lists) = std::move(list);
         }),
     ...);
  }

  /// Makes each record's object a script field of `owner`. Of two with one name, the later stays.
  void AssignTo(const Object& owner) const { (Assign(owner, std::get<List<Records>>(m_lists)), ...); }

  void Clear() { m_lists = {}; }

 private:
  template <class Record>
  using List = std::vector<Ref<Record>>;

  // By value: an assignment may reach a script, which may clear the lists.
  template <class Record>
  static void Assign(const Object& owner, List<Record> records) {
    for (const Ref<Record>& record : records) AssignBinding(owner, record->name, record->target.Get());
  }

  std::tuple<List<Records>...> m_lists;
};

}  // namespace Zarn
