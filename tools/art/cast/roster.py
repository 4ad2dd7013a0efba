"""The cast under the names that the game's tables use."""
from . import legends, staff
from .guests import DAY
from .night import NIGHT

_IN_HIRING_ORDER = [staff.velka, staff.dubu, staff.nuri, staff.dali, staff.osori, staff.tori, staff.magpies,
                    staff.sudal,
                    staff.hak, legends.bobu, legends.jara, legends.sami, legends.kkaebi, legends.haechi, legends.nabi,
                    legends.miru, legends.areum, legends.samjok]

STAFF = {f"G{number:03}": make() for number, make in enumerate(_IN_HIRING_ORDER, 1)}
DAY_GUESTS = {make.__name__: make() for make in DAY}
GUESTS = DAY_GUESTS | {make.__name__: make() for make in NIGHT}
VELKA = STAFF["G001"]
ZEZE = legends.zeze()
SPIRIT = legends.spirit()
