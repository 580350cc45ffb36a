/*
 * Interaction states of an object manager; its Initialize selects LQGOM_STATE_SELECT_EDIT.
 */
#pragma once

enum LQGraphicObjectManagerState
{
    LQGOM_STATE_NONE = 1,
    LQGOM_STATE_CREATING = 2,
    LQGOM_STATE_SELECT_EDIT = 8,
};
