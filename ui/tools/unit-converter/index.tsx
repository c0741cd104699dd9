import { UnitConverter } from './UnitConverter';

export default UnitConverter;
