#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>

namespace sawdust {

// A flat per-key store of int32, float32 and string values. An absent key reads as 0, 0.0 or "".
// Reading a key under another type than it was written with also gives that type's default.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;
    virtual int32_t GetInt(const std::string& key) const = 0;
    virtual float GetFloat(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Why values will not outlive this session (the store's file cannot be used), or empty.
    virtual std::string SessionOnlyReason() const { return {}; }
};

class MemoryPreferenceStore final : public PreferenceStore {
  public:
    using Value = std::variant<int32_t, float, std::string>;

    int32_t GetInt(const std::string& key) const override { return Get<int32_t>(key); }
    float GetFloat(const std::string& key) const override { return Get<float>(key); }
    std::string GetString(const std::string& key) const override { return Get<std::string>(key); }
    void SetInt(const std::string& key, int32_t value) override { values_[key] = value; }
    void SetFloat(const std::string& key, float value) override { values_[key] = value; }
    void SetString(const std::string& key, const std::string& value) override {
        values_[key] = value;
    }
    bool HasKey(const std::string& key) const override { return values_.contains(key); }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    void DeleteAll() override { values_.clear(); }
    const std::unordered_map<std::string, Value>& Values() const { return values_; }

  private:
    template <typename T>
    T Get(const std::string& key) const {
        const auto it = values_.find(key);
        if (it == values_.end()) return T{};
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : T{};
    }

    std::unordered_map<std::string, Value> values_;
};

}  // namespace sawdust
