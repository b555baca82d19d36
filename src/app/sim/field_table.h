#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/categories.h"
#include "core/field_description.h"

namespace sawdust::sim {

// A float as JSON in its shortest decimal form (0.1f prints as 0.1, not 0.100000001).
nlohmann::json FloatJson(float value);

// The values `set` accepts for a field, beyond what its type holds: the bounds of its description.
using FieldBounds = FieldBound;

// One named field of a class, readable as JSON and settable from text. One list per class serves
// both the driver's `state` and its `set`.
template <typename T>
struct Field {
    using Ref = std::variant<float*, int*, bool*, std::string*, int64_t*, double*>;
    const char* name;
    std::function<Ref(T&)> ref;
    FieldBounds bounds = {};
    bool formulaInput = false;  // setting it recomputes the formulas' stored results

    // A member of T or of one of its bases.
    template <typename V, typename B>
    requires std::is_base_of_v<B, T> Field(const char* fieldName, V B::*member,
                                           FieldBounds fieldBounds = {}, bool isInput = false)
        : name(fieldName),
          ref([member](T& object) -> Ref { return &(static_cast<B&>(object).*member); }),
          bounds(fieldBounds),
          formulaInput(isInput) {}
    Field(const char* fieldName, std::function<Ref(T&)> reference, FieldBounds fieldBounds = {},
          bool isInput = false)
        : name(fieldName), ref(std::move(reference)), bounds(fieldBounds), formulaInput(isInput) {}
};

// A computed value shown by `state` but not settable.
template <typename T>
struct Query {
    const char* name;
    std::function<nlohmann::json(T&)> read;
};

template <typename T>
struct FieldTable {
    std::vector<Field<T>> fields = {};
    std::vector<Query<T>> queries = {};

    nlohmann::json ToJson(T& object) const;
    // Empty on success, else what is wrong with the name or the value.
    std::string Set(T& object, const std::string& name, const std::string& value) const;
    bool Has(const std::string& name) const;
    const Field<T>* Find(const std::string& name) const;
};

// A visitor of a class's Describe list that makes its driver table: configuration and state are
// shown and settable within their bounds; references are for the wiring check, not the driver.
template <typename T>
class TableBuilder {
  public:
    explicit TableBuilder(FieldTable<T>& table) : table_(table) {}

    template <typename M, typename V>
    void Config(const char* key, M member, const sawdust::Config<V>& rule) {
        Add(key, member, rule.bound, rule.formulaInput);
    }
    template <typename M>
    void State(const char* key, M member, FieldBound bound = {}) {
        Add(key, member, bound, false);
    }
    template <typename M>
    void Input(const char* key, M member, FieldBound bound = {}) {
        Add(key, member, bound, true);
    }
    template <typename M, typename R>
    void Saved(const char* key, M member, FieldBound bound, SaveSlot<R>) {
        Add(key, member, bound, false);
    }
    template <typename M>
    void Saved(const char* key, M member, FieldBound bound, PrefSlot) {
        Add(key, member, bound, false);
    }
    // A saved list is shown whole; its entries change through the game's own commands.
    template <typename M, typename R>
    void Saved(const char* key, M member, FieldBound, ListSlot<R>) {
        table_.queries.push_back(
            {key, [member](T& object) { return nlohmann::json(object.*member); }});
    }
    template <typename M>
    void Reference(const char*, M) {}

  private:
    template <typename M>
    void Add(const char* key, M member, FieldBound bound, bool formulaInput) {
        if constexpr (std::is_member_object_pointer_v<M>) {
            using V = std::remove_cvref_t<decltype(std::declval<T&>().*member)>;
            if constexpr (std::is_same_v<V, Category>) {
                // Shown by its name; which rules apply is fixed when the campaign loads.
                table_.queries.push_back({key, [member](T& object) {
                                              return nlohmann::json(
                                                  std::string(Text(object.*member)));
                                          }});
            } else {
                table_.fields.emplace_back(key, member, bound, formulaInput);
            }
        } else {
            table_.fields.emplace_back(
                key,
                std::function<typename Field<T>::Ref(T&)>(
                    [member](T& object) -> typename Field<T>::Ref { return &member(object); }),
                bound, formulaInput);
        }
    }

    FieldTable<T>& table_;
};

// The driver table of a class that describes its fields.
template <typename T>
FieldTable<T> DescribedTable(std::vector<Query<T>> queries = {}) {
    FieldTable<T> table;
    TableBuilder<T> builder(table);
    T::Describe(builder);
    for (Query<T>& query : queries) table.queries.push_back(std::move(query));
    return table;
}

std::optional<double> ParseNumber(const std::string& text);
std::optional<bool> ParseBool(const std::string& text);

// Stores `text` into `*target` if it is a value of the target's type within `bounds`; else
// leaves the target alone and says what is wrong.
std::string AssignChecked(float* target, const std::string& name, const std::string& text,
                          FieldBounds bounds);
std::string AssignChecked(double* target, const std::string& name, const std::string& text,
                          FieldBounds bounds);
std::string AssignChecked(int* target, const std::string& name, const std::string& text,
                          FieldBounds bounds);
std::string AssignChecked(int64_t* target, const std::string& name, const std::string& text,
                          FieldBounds bounds);
std::string AssignChecked(bool* target, const std::string& name, const std::string& text,
                          FieldBounds bounds);
std::string AssignChecked(std::string* target, const std::string& name, const std::string& text,
                          FieldBounds bounds);

template <typename T>
nlohmann::json FieldTable<T>::ToJson(T& object) const {
    nlohmann::json out = nlohmann::json::object();
    for (const Field<T>& field : fields) {
        std::visit(
            [&](auto* value) {
                using V = std::remove_pointer_t<decltype(value)>;
                if constexpr (std::is_same_v<V, float>) {
                    out[field.name] = FloatJson(*value);
                } else {
                    out[field.name] = *value;
                }
            },
            field.ref(object));
    }
    for (const Query<T>& query : queries) out[query.name] = query.read(object);
    return out;
}

template <typename T>
const Field<T>* FieldTable<T>::Find(const std::string& name) const {
    for (const Field<T>& field : fields) {
        if (name == field.name) return &field;
    }
    return nullptr;
}

template <typename T>
bool FieldTable<T>::Has(const std::string& name) const {
    return Find(name) != nullptr;
}

template <typename T>
std::string FieldTable<T>::Set(T& object, const std::string& name, const std::string& value) const {
    if (const Field<T>* field = Find(name)) {
        return std::visit(
            [&](auto* target) { return AssignChecked(target, name, value, field->bounds); },
            field->ref(object));
    }
    for (const Query<T>& query : queries) {
        if (name == query.name) return name + " is computed and cannot be set";
    }
    return "unknown field '" + name + "'";
}

}  // namespace sawdust::sim
