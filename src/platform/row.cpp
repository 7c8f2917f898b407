/*
 * Looks up fields by name through a column table that rows share, and copies rows with some values
 * replaced; the original row stays as it was.
 */
#include "platform/row.h"

#include "platform/failure.h"

void Columns::append(std::string name, bool holdsText) {
    // If a name comes twice, the first column keeps it, yet count_ still grows, so later positions
    // stay in step with the values.
    columns_.emplace(std::move(name), Column{count_++, holdsText});
}

const Columns::Column& Columns::operator[](std::string_view name) const {
    const auto found = columns_.find(name);
    if (found == columns_.end())
        throw StorageError(path_, QString("В таблице нет поля %1.").arg(std::string(name).c_str()));
    return found->second;
}

Fields Row::pick(std::initializer_list<std::string_view> names) const {
    Fields fields;
    fields.reserve(names.size());
    for (const std::string_view name : names)
        fields.push_back({std::string(name), (*this)[name]});
    return fields;
}

Row Row::with(const Fields& fields) const {
    Row changed = *this;
    for (const Field& field : fields)
        changed.values_[(*columns_)[field.name].position] = field.value;
    return changed;
}

Fields operator+(Fields first, const Fields& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
