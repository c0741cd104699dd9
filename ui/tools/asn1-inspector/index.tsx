import { Asn1Inspector } from './Asn1Inspector';

export default Asn1Inspector;
