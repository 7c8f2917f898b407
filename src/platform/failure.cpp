/*
 * Carries failures as exceptions from the code that meets them to attempt(), which hands them back
 * as values; several steps can be tried in turn and their distinct messages thrown as one.
 */
#include "platform/failure.h"

#include <QDir>

Failure::Failure(QString message, QObject* culprit)
    : message_(std::move(message)), utf8_(message_.toUtf8()), culprit_(culprit) {}

StorageError::StorageError(const QString& path, const QString& reason)
    : Failure(QString("Файл %1\n%2").arg(QDir::toNativeSeparators(path), reason)) {}

std::optional<Failure> attempt(const Handler& handler) {
    try {
        handler();
    } catch (const Failure& failure) {
        // The copy is a plain Failure: a StorageError keeps its message and culprit, not its type.
        return failure;
    }
    return std::nullopt;
}

bool Failures::attempt(const Handler& step) {
    const std::optional<Failure> failure = ::attempt(step);
    if (!failure)
        return true;
    if (!messages_.contains(failure->message()))
        messages_.append(failure->message());
    if (!firstCulprit_)
        firstCulprit_ = failure->culprit();
    return false;
}

void Failures::raise() const {
    if (!messages_.isEmpty())
        throw Failure(messages_.join("\n\n"), firstCulprit_);
}
