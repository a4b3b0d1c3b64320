"""The Return, Next and OK buttons of the cooking steps, in the front windows' round style."""

from art_buttons import BIG, icon_next, icon_ok, icon_return, pair

OK_SIZE = 132


def pictures():
    buttons = {}
    buttons.update(pair("step_return", BIG, "orange", icon_return))
    buttons.update(pair("step_next", BIG, "mint", icon_next))
    buttons.update(pair("step_ok", OK_SIZE, "apple", icon_ok))
    return {"buttons": buttons}
