#pragma once

#include "platform/form.h"

/// The codes of the product record, Food1 of the working base.
namespace product {
constexpr double ready = 1;  // F
constexpr double ownDish = 2;
constexpr double favourite = 1;  // COD
constexpr double notFavourite = 2;
constexpr int categoryCount = 11;  // C1; C in the archive
constexpr int otherCategory = 11;
}  // namespace product

/// Record sources over the products.
namespace view {
constexpr const char* all = "SELECT*FROM Food1 ORDER BY Name";
constexpr const char* favourites = "SELECT*FROM Food1 WHERE COD=1 ORDER BY Name";
constexpr const char* notFavourites = "SELECT*FROM Food1 WHERE COD=2 ORDER BY Name";
constexpr const char* readyProducts = "SELECT*FROM Food1 WHERE F=1 ORDER BY Name";
constexpr const char* ownDishes = "SELECT*FROM Food1 WHERE F=2 ORDER BY Name";
constexpr const char* allButOwnDishes = "SELECT*FROM Food1 WHERE F<>2 ORDER BY Name";
std::string category(int code);
std::string archiveCategory(int code);
}  // namespace view

/// The menu caption of a category. The windows word the seventh differently, and pass their own.
QString categoryCaption(int code, const QString& seventh);

/// A source over the products, under which a renamed own dish takes its composition along.
DataSource& productSource(Form& form, const QString& name, Database& working);

/// The 19 columns of the product record in their order. Those not among `described` are captioned with their
/// field's name and have the width `otherWidthTwips`.
std::vector<GridColumn> productColumns(const std::vector<GridColumn>& described,
                                       int otherWidthTwips = GridColumn::hidden);

/// A product's values per 100 g and its glycaemic index, as a row of the calculation table or of the pot holds
/// them.
Fields portionValues(const Row& product, const std::string& indexField);

/// Deletes the current product. An own dish takes its composition with it, unless another one bears its name.
void removeCurrentProduct(DataSource& products, DataSource& compositions);

/// Whether any product, in whatever view, bears exactly this name.
bool productExists(Database& working, const QString& name);
