#pragma once
// Kind of a user-data row of a report: a date, a text the user defines, or plain text (every other value).

using LQInfoItemType = int;

constexpr LQInfoItemType LQINFOITEM_DATE = 3;
constexpr LQInfoItemType LQINFOITEM_USER_DEFINE = 7;
